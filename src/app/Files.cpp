/*
 * Wraps file and folder calls in short helpers that use an empty path to mean failure.
 * ensurePrivateDirPath returns one for a refused folder and pathIn passes it on, so the two can be
 * nested and the caller tests only the result.
 */
#include "app/Files.h"

#include "platform/Folders.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

bool fileExists(const QString& path) {
    return QFile::exists(path);
}

bool dirExists(const QString& path) {
    return QFileInfo(path).isDir();
}

QString readTextFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool ensureDir(const QString& path) {
    return dirExists(path) || QDir().mkpath(path);
}

bool ensurePrivateDir(const QString& path) {
    return platform::MakePrivateFolder(path.toStdString());
}

QString ensurePrivateDirPath(const QString& path) {
    if (ensurePrivateDir(path))
        return path;
    qWarning() << "Refused a folder that is not the user's alone:" << path;
    return {};
}

QString pathIn(const QString& folder, const QString& name) {
    return folder.isEmpty() ? QString() : folder + name;
}

QString normalizeFolderPath(const QString& path) {
    // Separators are converted before the end is tested, so on Windows "D:\Music\" becomes
    // "D:/Music/" without a second slash.
    const QString folder = QDir::fromNativeSeparators(path);
    return folder.isEmpty() || folder.endsWith('/') ? folder : folder + '/';
}

QString formatFolderPath(const QString& path) {
    return path;
}
