#include "account/User.h"
#include "app/Addresses.h"
#include "app/AppInfo.h"
#include "app/AppUrl.h"
#include "app/Config.h"
#include "app/HttpClient.h"
#include "app/SystemInformation.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>

namespace {

constexpr std::chrono::seconds kReportLimit{10};

QByteArray hardwareReport() {
    const SystemHardwareInfo hardware = systemHardwareInfo();
    const QJsonObject report{{"application", AppInfo::instance()->version()},
                             {"cpu", hardware.cpu},
                             {"created_at", QDateTime::currentDateTimeUtc().toString(Qt::ISODate)},
                             {"gpu", hardware.gpu},
                             {"os_version", windowsVersionName()},
                             {"product", AppUrl::instance()->argProductName()},
                             {"ram", hardware.ram}};
    return QJsonDocument(report).toJson(QJsonDocument::Compact);
}

} // namespace

/// Marked as done before it is sent, so that neither a failure nor a crash during the request brings a second report.
void User::uploadHardWare(const std::stop_token& stop) {
    if (Config::instance()->getHardware() == 1 || stop.stop_requested())
        return;
    const QByteArray report = hardwareReport(); // It takes a moment, in which a stop may come.
    if (stop.stop_requested())
        return;
    Config::instance()->setHardware(1);

    const QUrl url = AppUrl::addressOn(AppUrl::instance()->apiServer(), "/dl/uploadLog", "uploadLog");
    if (!HttpClient::isAllowed(url)) {
        qDebug().noquote() << "User::uploadHardWare Invalid URL:" << withoutLogins(url.toString());
        return;
    }
    qDebug().noquote() << "importLogFiles POST to:" << withoutLogins(url.toString()) << "payload:" << report;
    const HttpResponse response = HttpClient::sendAndWait({.method = HttpRequest::Post,
                                                           .url = url,
                                                           .headers = {{"Content-Type", "application/json"}},
                                                           .body = report,
                                                           .timeLimit = kReportLimit},
                                                          stop);
    if (stop.stop_requested() && !response.bodySent)
        Config::instance()->setHardware(0);
}
