#include "app/Edition.h"

#include "app/Files.h"
#include "app/JsonText.h"

#include <QCoreApplication>
#include <QResource>

extern "C" const uchar sonaro_embedded_resources[];

namespace {

bool loadEditionFile(const QString& pathFormat, QJsonObject& object) {
    return parseJsonObjectStrict(readTextFile(pathFormat.arg(kEditionKey)), object) == 0;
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
    return loadEditionFile(":/config/info_%1.json", editionInfo()) &&
           loadEditionFile(":/config/url_%1.json", editionUrls());
}

QString capitalizedAppName() {
    static const QString name = QString(kEditionKey).left(1).toUpper() + QString(kEditionKey).mid(1);
    return name;
}
