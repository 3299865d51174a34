#include "app/Files.h"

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

QString ensureDirPath(const QString& path) {
    ensureDir(path);
    return path;
}

QString ensureSubDirPath(const QString& base, const QString& name) {
    return ensureDirPath(base + name);
}

QString normalizeFolderPath(const QString& path) {
    const QString folder = QDir::fromNativeSeparators(path);
    return folder.isEmpty() || folder.endsWith('/') ? folder : folder + '/';
}

QString formatFolderPath(const QString& path) {
    return path;
}
