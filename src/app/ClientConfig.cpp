#include "app/Addresses.h"
#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/Edition.h"
#include "app/HttpClient.h"
#include "app/JsonText.h"
#include "platform/Crypto.h"
#include "platform/Deployment.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

constexpr std::chrono::seconds kStartUpDelayLimit{3};

/// Empty when the data, or the deployment's key, is unusable.
QString decrypt(const QString& base64) {
    const platform::Deployment deployment = platform::ReadDeployment();
    // The key text is twice as long as the cipher's key; the service uses its first half too.
    const std::string key = deployment.client_config_key.substr(0, platform::kAesKeyBytes);
    const std::string& iv = deployment.client_config_iv;
    if (key.size() != platform::kAesKeyBytes || iv.size() != platform::kAesBlockBytes)
        return {};
    const std::string cipher = QByteArray::fromBase64(base64.toUtf8()).toStdString();
    return QString::fromStdString(platform::DecryptAesCbc(key, iv, cipher).value_or(""));
}

} // namespace

bool AppUrl::fetchClientConfig() {
    const HttpResponse response = HttpClient::sendAndWait(
        {.method = HttpRequest::Post,
         .url = addressOn(apiServer(), "/cliconf/" + QCoreApplication::applicationName().toLower(), "cliconf"),
         .headers = {{"X-Version", AppInfo::instance()->version().toUtf8()}, {"Content-Type", "application/json"}},
         .body = jsonObjectToText({{"lang", language()}}).toUtf8(),
         .timeLimit = kStartUpDelayLimit});
    if (response.ok())
        applyClientConfig(QString::fromUtf8(response.body));
    return response.ok();
}

void AppUrl::applyClientConfig(const QString& reply) {
    const QString config = decrypt(parseJsonObject(reply).value("data").toString());
    if (parseJsonObjectStrict(config, editionUrls()) == 0)
        qDebug() << "parseConfig:" << withoutLogins(config);
}
