#include "app/AppUrl.h"

#include "app/Addresses.h"
#include "app/DeploymentSetting.h"
#include "app/Edition.h"
#include "app/StoragePath.h"

#include <QDebug>

#include <tuple>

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
    qDebug().nospace() << "[appUrl " << getter << ":] " << withoutLogins(result);
    return result;
}

QString AppUrl::localizedText(const QString& key) const {
    const QString localized = text(key + "_" + language());
    return localized.isEmpty() ? text(key) : localized;
}

QUrl AppUrl::addressOn(const QString& server, const QString& path, const QString& key) {
    if (server.isEmpty())
        return {}; // The service is absent.
    const QUrl base(server);
    const QUrl whole(path);
    const QUrl address = whole.scheme().isEmpty() && path.startsWith('/') ? QUrl(server + path) : whole;
    const auto origin = [](const QUrl& url) {
        return std::tuple(url.scheme(), url.userInfo(), url.host(), url.port(url.scheme() == "https" ? 443 : 80));
    };
    if (address.isValid() && base.isValid() && !base.host().isEmpty() && origin(address) == origin(base))
        return address;
    qWarning().nospace().noquote() << "[appUrl] refused the address of " << key
                                   << ", which leaves its server: " << withoutLogins(path);
    return {};
}

QString AppUrl::endpoint(const QString& key) const {
    return addressOn(accountServer(), text(key), key).toString();
}
