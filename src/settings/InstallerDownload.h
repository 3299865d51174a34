#pragma once

#include <QFile>
#include <QPointer>
#include <QTimer>

#include <functional>

class HttpCall;
struct HttpResponse;
template <typename T> class QFutureWatcher;

/// Fetches the new version's installer and starts it, provided that it arrived whole and is signed with the
/// deployment's key. Destroying the object ends the download and drops a launch that is still pending. The check of
/// the signature and the launch, which read the whole file, run on a thread of their own.
class InstallerDownload : public QObject {
    Q_OBJECT

public:
    enum class State : quint8 {
        Downloading,
        Failed,
        Completing, ///< The full bar is on show for a moment.
        Install,
    };

    explicit InstallerDownload(QObject* parent = nullptr);
    ~InstallerDownload() override;

    State state() const { return m_state; }

    /// Always from the first byte.
    void startDownload();

    /// After a short delay, in which further calls add no second start.
    void launchInstaller();

signals:
    void sStateChanged();
    void sProgress(int percent);
    void sAboutToLaunch();

private:
    void onDownloadDone(const HttpResponse& response);
    void onDownloadFinished();
    void runInstaller();
    void abortDownload();
    /// Runs `work` on a thread of the pool, then `then` with its answer on this object's, unless the download has been
    /// given up or begun anew by then.
    void offTheWindow(std::function<bool()> work, std::function<void(bool)> then);
    void fail(const QString& reason);
    void setState(State state);

    State m_state = State::Downloading;
    QFile m_installer;
    QPointer<HttpCall> m_request;
    QTimer m_launchDelay;
    QPointer<QFutureWatcher<bool>> m_offTheWindow;
};
