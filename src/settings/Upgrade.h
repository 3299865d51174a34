#pragma once

#include "settings/UpdateRules.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class CheckUpdateDlg;
class HttpCall;
struct HttpResponse;

/// The update checker. Each check ends in exactly one report, unless a newer check supersedes it. GUI thread only.
class Upgrade : public QObject {
    Q_OBJECT

public:
    static Upgrade* instance();

    /// The parent of the check dialog, which the first check creates.
    void setParentWidget(QWidget* parent);

    /// Returns at once; the outcome arrives as a signal.
    void checkUpdate(bool showDialog);

    /// Reads the downloaded description and reports.
    void parseUpgradeJson();

    // Of the last description that was read.
    bool isOsSupported() const;
    bool isNewerVersion(const QString& other) const;
    bool isForceUpdate() const { return m_forceUpdate; }
    QString remark() const { return m_remark; }
    QString onlineVersion() const { return m_version; }
    QString releaseDate() const { return m_date; }
    qint64 installerByteLimit() const { return m_installerByteLimit; }

    static QString runningVersion();

signals:
    /// Directly before sNeedUpgrade.
    void sCloseUpgradeCheck();
    void sNeedUpgrade();
    /// The version is given only when it needs a newer operating system.
    void sNotNeedUpgrade(bool unsupportOs, const QString& onlineVersion);
    /// The description did not arrive, or cannot be read.
    void sUpgrade404(int retCode);

private:
    Upgrade();

    void prepareCheckDialog(bool show);
    void showProgress(int percent);
    void abortCheck();
    void onDownloading(qint64 received, qint64 total);
    void onDownloadDone(const HttpResponse& response);
    void onCancelChekcUpdate();
    void onNetworkTimerout();
    bool readDescription();
    void showUpToDateTip();

    QPointer<QWidget> m_parentWidget;
    QPointer<CheckUpdateDlg> m_checkDialog;
    bool m_showDialog = false;

    QPointer<HttpCall> m_request;
    QTimer m_watchdog{this};
    QTimer m_parseDelay{this};

    bool m_forceUpdate = false;
    qint64 m_installerByteLimit = kMostInstallerBytes;
    QString m_osVersion;
    QString m_remark;
    QString m_version;
    QString m_date;
};

/// Whether an update window is open, during which no further check should start.
bool isUpgradeInProgress();
void setUpgradeInProgress(bool inProgress);
