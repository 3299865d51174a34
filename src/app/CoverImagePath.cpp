/*
 * Names a song's cover file after the MD5 of the song's path, so the same path leads to the same
 * file again. A refused folder gives an empty path.
 */
#include "app/CoverImagePath.h"

#include "app/Files.h"

#include <QCryptographicHash>
#include <QStandardPaths>

QString coverImagePath(const QString& filePath) {
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return pathIn(ensurePrivateDirPath(dataFolder + "/snapshot/"), md5Hex(filePath) + ".jpg");
}

QString md5Hex(const QString& text) {
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}
