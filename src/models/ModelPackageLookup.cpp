#include "models/ModelPackageLookup.h"

#include "app/AppUrl.h"
#include "app/HttpClient.h"
#include "tasks/ModelTypeInfo.h"
#include "tasks/RuvidSeparationSdkRunner.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

namespace {

constexpr std::chrono::seconds kLookupTimeLimit{30};

QUrl modelListUrl(int modelType) {
    const bool onGpu =
        modelType != ModelType::NoiseRemover && RuvidSeparationSdkRunner::defaultDevice().toLower() != "cpu";
    QUrl url = AppUrl::addressOn(AppUrl::instance()->apiServer(), "/model/localize", "localize");
    url.setQuery(QUrlQuery{{"type", AppUrl::instance()->argPlatformNameWin()}, {"isgpu", onGpu ? "1" : "0"}});
    return url;
}

QString packageUrl(const QJsonArray& packages, const QString& slug) {
    for (const QJsonValue package : packages) {
        if (package["model_id"] == slug)
            return package["url"].toString();
    }
    return {};
}

} // namespace

void requestModelPackageUrl(int modelType, QObject* context, std::function<void(const PackageLookup&)> done) {
    const HttpRequest request{.url = modelListUrl(modelType), .timeLimit = kLookupTimeLimit, .followRedirects = true};
    HttpClient::send(request, context, [modelType, done = std::move(done)](const HttpResponse& response) {
        done(response.ok() ? parseModelListReply(response.body, modelNameForType(modelType))
                           : PackageLookup{.error = response.error});
    });
}

PackageLookup parseModelListReply(const QByteArray& body, const QString& slug) {
    const QJsonDocument reply = QJsonDocument::fromJson(body);
    if (!reply.isObject())
        return {.error = QCoreApplication::translate("ModelSelectWd", "Failed to parse the model list.")};
    if (reply["code"]["error"] != "00000")
        return {.error = reply["code"]["msg"].toString()};

    const QString url = packageUrl(reply["data"].toArray(), slug);
    if (url.isEmpty())
        return {.error = QCoreApplication::translate("ModelSelectWd",
                                                     "The selected model package was not found in the model list.")};
    return {.url = url};
}
