/*
 * Names, creates, marks and cleans up the folders that tasks write to. A new folder gets a marker
 * before its task starts and loses it after the results are stored; the sweep later uses the
 * marker, together with the names it is given, to tell leftovers from results.
 */
#include "tasks/OutputFolders.h"

#include "app/AppInfo.h"
#include "app/CoverImagePath.h"
#include "app/Files.h"
#include "platform/Folders.h"
#include "tasks/AudioDealInfo.h"
#include "tasks/MarkerFile.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>

namespace {

QString markerPath(const QString& folder) {
    return QDir(folder).filePath(".sdk_incomplete");
}

QString tempRootPath(const QString& sub) {
    const QString root = QString::fromStdString(platform::TemporaryRoot(AppInfo::instance()->appName().toStdString()));
    return QDir::toNativeSeparators(sub.isEmpty() ? root : QDir(root).filePath(sub));
}

} // namespace

QString tempRootDir(const QString& sub) {
    return ensurePrivateDirPath(tempRootPath(sub));
}

QString sdkOutputRoot() {
    return tempRootDir("sdk_output");
}

QString sdkOutputRootPath() {
    return tempRootPath("sdk_output");
}

QString makeOutputDirPath(const QString& root, const AudioDealInfo& record, int modelType) {
    // UTC does not jump back when summer time ends, and the milliseconds keep repeated runs of the
    // same song and mode apart.
    const QString time = QDateTime::currentDateTimeUtc().toString("yyyyMMdd_hhmmss_zzz");
    return QDir(root).filePath(
        QString("%1_%2_%3_%4").arg(record.id).arg(modelType).arg(md5Hex(record.file_path), time));
}

void writeIncompleteMarker(const QString& folder) {
    if (!folder.isEmpty() && !writeMarkerFile(markerPath(folder)))
        qWarning() << "Failed to create sdk incomplete marker:" << markerPath(folder);
}

void removeIncompleteMarker(const QString& folder) {
    if (!folder.isEmpty())
        QFile::remove(markerPath(folder));
}

bool removeOutputDir(const QString& folder) {
    return folder.isEmpty() || QDir(folder).removeRecursively();
}

void sweepOutputDirs(const QString& root, const QSet<QString>& namedNames) {
    if (root.isEmpty())
        return;
    for (const QFileInfo& entry : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        const QString folder = entry.filePath();
        // A named folder holds stored results, so a marker still in it only means that the program
        // ended before removing it.
        if (namedNames.contains(entry.fileName()))
            removeIncompleteMarker(folder);
        else if (QFile::exists(markerPath(folder)) && !removeOutputDir(folder))
            qWarning() << "Failed to remove stale sdk output dir:" << folder;
    }
}
