#include "app/Config.h"

#include "app/AppInfo.h"
#include "app/Database.h"
#include "app/GAnalytics.h"
#include "app/StoragePath.h"
#include "platform/Folders.h"
#include "platform/Secrets.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>

Config* Config::instance() {
    static auto* const config = new Config;
    return config;
}

Config::Config() : m_database(Database::instance()) {
    StoragePath::instance();
}

QString Config::value(const QString& key) const {
    return m_database->configValue(key);
}

void Config::setValue(const QString& key, const QString& value) {
    store(key, value);
    qDebug() << "key:" << key << ","
             << "value:" << value;
}

void Config::checkFirstTimeInstall() {
    if (getFirstTimeInstall() == 0) {
        store("first_time_install", QString::number(QDateTime::currentSecsSinceEpoch()));
        sendInstallEvent("new_user");
    }
    sendInstallEvent("total_user");
}

void Config::sendInstallEvent(const QString& baseName) {
    sendAnalyticsEvent(baseName + "_win");
}

void Config::setUpgradeSuccessDialog(bool shown, int version) {
    storeFlag("version_upgrade_success_dialog", shown);
    store("version_before_upgrade", QString::number(version));
}

int Config::getHardware() const {
    return m_database->hardwareFlag();
}

void Config::setHardware(int reported) {
    m_database->setHardwareFlag(reported);
}

QString Config::getSettingDownloadFormat() const {
    return valueOr("settings_download_format", AppInfo::instance()->useMP4() ? "mp4" : "mp3");
}

void Config::setSettingDownloadFormat(const QString& format) {
    store("settings_download_format", format);
    emit sSettingDownloadFormatChanged();
}

bool Config::getSettingShowNotificationWhenDownloaded() const {
    return value("settings_show_notification_when_downloaded") != "0";
}

void Config::setSettingShowNotificationWhenDownloaded(bool on) {
    storeFlag("settings_show_notification_when_downloaded", on);
}

void Config::quitApplication() {
    QCoreApplication::quit();
}

QString Config::getSdkModelStoragePath() {
    QString folder = value("sdkModelStoragePath");
    if (folder.isEmpty()) {
        folder = QString::fromStdString(platform::ModelsFolder(AppInfo::instance()->appName().toStdString()).string());
        setSdkModelStoragePath(folder);
    }
    return QDir::toNativeSeparators(folder);
}

void Config::setSdkModelStoragePath(const QString& folder) {
    setValue("sdkModelStoragePath", QDir::toNativeSeparators(folder));
}

QString Config::valueOr(const QString& key, const QString& fallback) const {
    const QString stored = value(key);
    return stored.isEmpty() ? fallback : stored;
}

QString Config::secret(const QString& key) const {
    return QString::fromStdString(platform::UnsealSecret(value(key).toStdString()));
}

void Config::store(const QString& key, const QString& value) {
    m_database->setConfigValue(key, value);
}

void Config::storeFlag(const QString& key, bool on) {
    store(key, on ? "1" : "0");
}

void Config::storeSecret(const QString& key, const QString& value) {
    store(key, QString::fromStdString(platform::SealSecret(value.toStdString())));
}
