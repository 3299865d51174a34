/*
 * Finds the user's city and country, from the settings while the last lookup is less than a day
 * old and from the geolocation service otherwise. The saved pair goes into the outputs first, so a
 * failed request leaves the caller with the old values. A new answer is saved together with the
 * time of its lookup, which starts the next day of reuse.
 */
#include "app/Geolocation.h"

#include "app/Config.h"
#include "app/DeploymentSetting.h"
#include "app/HttpClient.h"
#include "app/JsonText.h"

#include <QDateTime>
#include <QDebug>

namespace {

constexpr auto kTimeFormat = "yyyy-MM-dd hh:mm:ss";
constexpr std::chrono::seconds kAnswerLife = std::chrono::days(1);
constexpr std::chrono::seconds kRequestLimit{10};

bool isRecent(const QString& lookupTime, const QDateTime& now) {
    return !lookupTime.isEmpty() && QDateTime::fromString(lookupTime, kTimeFormat).secsTo(now) < kAnswerLife.count();
}

} // namespace

void fetchCountry(QString& city, QString& country, const std::stop_token& stop) {
    Config* config = Config::instance();
    country = config->getCountry();
    city = config->getCity();
    const QDateTime now = QDateTime::currentDateTime();
    // A saved pair that lacks either part is looked up again, however recent it is.
    if (isRecent(config->getLastOpenTime(), now) && !country.isEmpty() && !city.isEmpty()) {
        qDebug() << "get country:" << country;
        return;
    }

    const QString address = deploymentSetting(&platform::Deployment::geolocation_server) + "/json";
    const HttpResponse response = HttpClient::sendAndWait({.url = address, .timeLimit = kRequestLimit}, stop);
    if (!response.ok()) {
        qDebug() << "Network error:" << response.error;
        return;
    }

    const QJsonObject answer = parseJsonObject(QString::fromUtf8(response.body));
    city = answer["city"].toString();
    country = answer["country"].toString();
    // Without a country nothing is saved, so the settings keep the earlier pair and its lookup
    // time.
    if (country.isEmpty())
        return;
    config->setCountry(country);
    config->setCity(city);
    config->setLastOpenTime(now.toString(kTimeFormat));
    qDebug() << "get country:" << country;
}
