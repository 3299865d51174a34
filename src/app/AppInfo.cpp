#include "app/AppInfo.h"

#include "app/DeploymentSetting.h"
#include "app/Edition.h"
#include "app/Files.h"
#include "app/JsonText.h"
#include "platform/ProcessState.h"

#include <QCoreApplication>

namespace {

QString valueOr(const QString& value, const QString& fallback) {
    return value.isEmpty() ? fallback : value;
}

QString editionText(const char* key) {
    return editionInfo().value(key).toString();
}

} // namespace

AppInfo* AppInfo::instance() {
    static auto* const info = new AppInfo;
    return info;
}

AppInfo::AppInfo() {
    loadLocalConfig();
    platform::JoinProcessState([this] { loadLocalConfig(); });
}

void AppInfo::loadLocalConfig() {
    loadLocalConfig(QCoreApplication::applicationDirPath() + "/config.json");
}

void AppInfo::loadLocalConfig(const QString& path) {
    const QJsonObject config = parseJsonObject(readTextFile(path));
    m_localVersion = config["INFO_APP_VERSION"].toString();
    m_localVersionForWeb = config["INFO_APP_VERSION_FOR_WEB"].toString();
    m_localUpgradeDate = config["INFO_APP_UPGRADE_DATE"].toString();
}

QString AppInfo::version() const {
    return valueOr(m_localVersion, "2.1.0");
}

QString AppInfo::versionForWeb() const {
    return valueOr(m_localVersionForWeb, "2100");
}

QString AppInfo::upgradeDate() const {
    return valueOr(m_localUpgradeDate, "2026/07/30");
}

QString AppInfo::appName() const {
    return editionText("appName");
}

QString AppInfo::appFileName() const {
    return editionText("appFileName");
}

bool AppInfo::hideUser() const {
    return editionInfo().value("hideUser").toBool();
}

bool AppInfo::useMP4() const {
    return editionInfo().value("useMP4").toBool();
}

QString AppInfo::gaMeasurementId() const {
    return valueOr(deploymentSetting(&platform::Deployment::ga_measurement_id), editionText("gaMeasurementId"));
}

QString AppInfo::gaApiSecret() const {
    return valueOr(deploymentSetting(&platform::Deployment::ga_api_secret), editionText("gaApiSecret"));
}

QString AppInfo::gaMeasurementIdMac() const {
    return editionText("gaMeasurementIdMac");
}

QString AppInfo::gaApiSecretMac() const {
    return editionText("gaApiSecretMac");
}
