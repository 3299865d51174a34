#pragma once

#include <QFile>
#include <QPointer>
#include <QTimer>

class HttpCall;
struct HttpResponse;

/// Fetches the new version's installer and starts it, provided that it arrived whole and is signed with the
/// deployment's key. Destroying the object ends the download and drops a launch that is still pending.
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
    void fail(const QString& reason);
    void setState(State state);

    State m_state = State::Downloading;
    QFile m_installer;
    QPointer<HttpCall> m_request;
    QTimer m_launchDelay;
};
