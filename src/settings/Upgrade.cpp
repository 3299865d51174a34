#include "settings/Upgrade.h"

#include "app/Addresses.h"
#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/Database.h"
#include "app/Files.h"
#include "app/HttpClient.h"
#include "app/JsonText.h"
#include "app/SoleInstance.h"
#include "app/StoragePath.h"
#include "app/SystemInformation.h"
#include "platform/ProcessState.h"
#include "platform/WholeFile.h"
#include "settings/CheckUpdateDlg.h"
#include "settings/UpdateRules.h"
#include "widgets/WindowPlacement.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QScreen>

using namespace std::chrono_literals;

namespace {

constexpr auto kTimeLimit = 10s;
constexpr auto kParseDelay = 1s;
constexpr int kFailureCode = 28;
constexpr int kRequestSentPercent = 35;
constexpr qint64 kAssumedDescriptionBytes = 102400;

/// The version that was offered at the last check which found no update.
constexpr char kSeenVersionKey[] = "APP_VERSION";

platform::ProcessWide<bool> upgradeInProgress(false);

QString descriptionPath() {
    return pathIn(StoragePath::downloadingDir(), "upgrade.json");
}

} // namespace

bool isUpgradeInProgress() {
    return *upgradeInProgress;
}

void setUpgradeInProgress(bool inProgress) {
    *upgradeInProgress = inProgress;
}

Upgrade* Upgrade::instance() {
    return SoleInstance<Upgrade>::get([] { return new Upgrade; });
}

Upgrade::Upgrade() {
    m_watchdog.setObjectName("watchdog");
    m_watchdog.setSingleShot(true);
    m_parseDelay.setSingleShot(true);
    connect(&m_watchdog, &QTimer::timeout, this, &Upgrade::onNetworkTimerout);
    connect(&m_parseDelay, &QTimer::timeout, this, &Upgrade::parseUpgradeJson);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &Upgrade::abortCheck);
}

void Upgrade::setParentWidget(QWidget* parent) {
    m_parentWidget = parent;
}

bool Upgrade::isOsSupported() const {
    return meetsOsVersion(windowsMajorName(), m_osVersion);
}

bool Upgrade::isNewerVersion(const QString& other) const {
    return isVersionNewer(m_version, other);
}

QString Upgrade::runningVersion() {
    return AppInfo::instance()->version();
}

void Upgrade::checkUpdate(bool showDialog) {
    abortCheck();
    prepareCheckDialog(showDialog);

    const QUrl url =
        AppUrl::addressOn(AppUrl::instance()->jsServer(), AppUrl::instance()->upgradeJson(), "upgradeJsonWin");
    const QString path = descriptionPath();
    qDebug() << "[checkUpdate]" << withoutLogins(url.toString()) << "[FileName]" << path;
    QFile::remove(path);
    QFile::remove(path + ".rec");

    m_watchdog.start(kTimeLimit);
    m_request = HttpClient::send({.url = url, .followRedirects = true}, this,
                                 [this](const HttpResponse& response) { onDownloadDone(response); });
    connect(m_request, &HttpCall::sProgress, this, &Upgrade::onDownloading);
    showProgress(kRequestSentPercent);
}

void Upgrade::prepareCheckDialog(bool show) {
    if (!m_checkDialog) {
        m_checkDialog = new CheckUpdateDlg(m_parentWidget);
        connect(m_checkDialog, &CheckUpdateDlg::cancelCheckUpdate, this, &Upgrade::onCancelChekcUpdate);
    }
    if (!show)
        return;
    m_showDialog = true;
    m_checkDialog->setShowState(SHOW_PROGRESS);
    m_checkDialog->setProgress(0);
    m_checkDialog->move(centeredIn(m_checkDialog->screen()->availableGeometry(), m_checkDialog->size()));
    m_checkDialog->show();
}

void Upgrade::showProgress(int percent) {
    if (m_checkDialog)
        m_checkDialog->setProgress(percent);
}

void Upgrade::abortCheck() {
    m_watchdog.stop();
    m_parseDelay.stop();
    if (m_request)
        m_request->abort();
}

void Upgrade::onDownloading(qint64 received, qint64 total) {
    showProgress(downloadPercent(received, total < 0 ? kAssumedDescriptionBytes : total));
}

void Upgrade::onDownloadDone(const HttpResponse& response) {
    m_watchdog.stop();
    m_request = nullptr;
    if (!response.ok())
        qDebug() << "Network request failed:" << response.error;
    if (!response.ok() || !platform::ReplacePrivateFile(descriptionPath().toStdString(), response.body.toStdString())) {
        emit sUpgrade404(kFailureCode);
        return;
    }
    showProgress(100);
    if (m_checkDialog)
        m_checkDialog->accept();
    m_parseDelay.start(kParseDelay);
}

void Upgrade::onCancelChekcUpdate() {
    m_showDialog = false;
    if (m_checkDialog)
        m_checkDialog->close();
}

void Upgrade::onNetworkTimerout() {
    abortCheck();
    onCancelChekcUpdate();
    emit sUpgrade404(kFailureCode);
}

void Upgrade::parseUpgradeJson() {
    if (!readDescription()) {
        emit sUpgrade404(kFailureCode);
        return;
    }
    const bool supported = isOsSupported();
    if (supported && isNewerVersion(runningVersion())) {
        emit sCloseUpgradeCheck();
        emit sNeedUpgrade();
        return;
    }
    emit sNotNeedUpgrade(!supported, supported ? QString() : m_version);
    showUpToDateTip();
    Database::instance()->setConfigValue(kSeenVersionKey, m_version);
}

bool Upgrade::readDescription() {
    QJsonObject description;
    if (parseJsonObjectStrict(readTextFile(descriptionPath()), description) != 0)
        return false;
    m_forceUpdate = description.value("forceUpdate").toBool();
    m_version = description.value("version").toString();
    m_date = description.value("date").toString();
    m_remark = description.value("remark").toString();
    m_installerByteLimit = ::installerByteLimit(description.value("installerSize"));
    if (description.contains("osVersion"))
        m_osVersion = description.value("osVersion").toString();
    return true;
}

// A silent check shows the tip once for each offered version: typically at the first start after an update.
void Upgrade::showUpToDateTip() {
    if (!m_checkDialog)
        return;
    m_checkDialog->setShowState(SHOW_TIP);
    m_checkDialog->setShowTip(tr("You're on the latest version %1").arg(runningVersion()));
    const QString seen = Database::instance()->configValue(kSeenVersionKey);
    if (m_showDialog || isNewerVersion(seen.isEmpty() ? runningVersion() : seen))
        m_checkDialog->show();
}
