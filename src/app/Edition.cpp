/*
 * Loads the edition's two JSON files at start and keeps them in two objects that the program
 * shares. loadEditionConfig registers the resources first, because the files are read from
 * resource paths.
 */
#include "app/Edition.h"

#include "app/Files.h"
#include "app/JsonText.h"
#include "platform/ProcessState.h"

#include <QCoreApplication>
#include <QResource>

#include <utility>

extern "C" const uchar sonaro_embedded_resources[];

namespace {

// The key takes the place of %1, so "info_%1.json" becomes "info_sonaro.json".
bool loadEditionFile(const QString& pathFormat, QJsonObject& object) {
    return parseJsonObjectStrict(readTextFile(pathFormat.arg(kEditionKey)), object) == 0;
}

/// A client configuration may replace what the files say; forgetting the process state brings back what they said.
void rememberLoadedEdition() {
    static bool joined = false;
    if (std::exchange(joined, true))
        return;
    // The captures copy both objects at this moment, so this must run after loading and before
    // anything replaces their content.
    platform::JoinProcessState([info = editionInfo(), urls = editionUrls()] {
        editionInfo() = info;
        editionUrls() = urls;
    });
}

} // namespace

QJsonObject& editionInfo() {
    static QJsonObject info;
    return info;
}

QJsonObject& editionUrls() {
    static QJsonObject urls;
    return urls;
}

bool loadEditionConfig() {
    const QString skinFile = QCoreApplication::applicationDirPath() + "/zelkskin.dll";
    if (!fileExists(skinFile))
        return false;
    QResource::registerResource(sonaro_embedded_resources);
    QResource::registerResource(skinFile);
    if (!loadEditionFile(":/config/info_%1.json", editionInfo()) ||
        !loadEditionFile(":/config/url_%1.json", editionUrls()))
        return false;
    rememberLoadedEdition();
    return true;
}

QString capitalizedAppName() {
    // Joins "S" and "onaro" into "Sonaro".
    static const QString name = QString(kEditionKey).left(1).toUpper() + QString(kEditionKey).mid(1);
    return name;
}
