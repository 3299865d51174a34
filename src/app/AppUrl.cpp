#include "app/AppUrl.h"

#include "app/DeploymentSetting.h"
#include "app/Edition.h"
#include "app/StoragePath.h"

#include <QDebug>

AppUrl* AppUrl::instance() {
    static AppUrl urls;
    return &urls;
}

QString AppUrl::accountServer() const {
    return useOemSitePage() ? oemApiServer() : deploymentSetting(&platform::Deployment::account_server);
}

QString AppUrl::apiServer() const {
    return deploymentSetting(&platform::Deployment::api_server);
}

QString AppUrl::jsServer() const {
    return useOemSitePage() ? oemJsServer() : deploymentSetting(&platform::Deployment::script_server);
}

QString AppUrl::installerServer() const {
    return deploymentSetting(&platform::Deployment::installer_server);
}

QString AppUrl::language() const {
    const QString code = StoragePath::language();
    return code.isEmpty() ? "en" : code;
}

QString AppUrl::languagePath() const {
    const QString code = language().toLower();
    return code == "en" || code == "zh-cn" ? QString() : "/" + code;
}

QJsonValue AppUrl::value(const QString& key) {
    return editionUrls().value(key);
}

QString AppUrl::text(const QString& key) {
    return value(key).toString();
}

QString AppUrl::logged(const char* getter, const QString& result) {
    qDebug().nospace() << "[appUrl " << getter << ":] " << result;
    return result;
}

QString AppUrl::localizedText(const QString& key) const {
    const QString localized = text(key + "_" + language());
    return localized.isEmpty() ? text(key) : localized;
}

QString AppUrl::endpoint(const QString& key) const {
    return accountServer() + text(key);
}
