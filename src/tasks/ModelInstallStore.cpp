/*
 * Decides where a model package lies on disk and whether it is ready for use. A package is a
 * folder named by its slug; marker files in it record how far an installation got, and where they
 * leave the question open, the model files decide. From markModelInstallStarted until
 * markModelInstallComplete the package counts as missing. The check functions build on the same
 * answer and add a reason for the user.
 */
#include "tasks/ModelInstallStore.h"

#include "app/Config.h"
#include "app/Files.h"
#include "platform/PackageRecords.h"
#include "tasks/MarkerFile.h"
#include "tasks/ModelTypeInfo.h"
#include "tasks/Refusal.h"
#include "tasks/RuvidSeparationSdkRunner.h"

#include <QDebug>
#include <QDirIterator>
#include <QStorageInfo>

#include <cmath>

namespace {

QString toQString(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<int>(name.size()));
}

bool isRealFolder(const QFileInfo& entry) {
    return entry.isDir() && !entry.isSymLink();
}

/// Moves a file or folder to a path at which anything may lie already.
bool moveOver(const QString& source, const QString& target) {
    // A link to a folder takes the other branch, so that the link is removed and not what it
    // points to.
    if (isRealFolder(QFileInfo(target)))
        QDir(target).removeRecursively();
    else
        QFile::remove(target);
    // QFile::rename does not overwrite, which is why the target had to go first.
    if (QFile::rename(source, target))
        return true;
    qWarning() << "Failed to flatten nested model entry:" << source << "->" << target;
    return false;
}

} // namespace

QString modelStorageDir() {
    return Config::instance()->getSdkModelStoragePath();
}

QString modelsRootDir() {
    return QDir::toNativeSeparators(modelStorageDir());
}

QString modelInstallDir(const QString& slug) {
    return QDir(modelsRootDir()).filePath(slug);
}

QString modelArchivePath(const QString& slug) {
    return QDir(modelInstallDir(slug)).filePath(slug + toQString(platform::kArchiveExtension));
}

// An empty modelsDir stands for the configured storage folder. A type without a slug gives an
// empty path, which isModelInstalled answers with false.
QString resolveModelPath(int modelType, const QString& modelsDir) {
    const QString slug = modelNameForType(modelType);
    if (slug.isEmpty())
        return {};
    return QDir(modelsDir.isEmpty() ? modelStorageDir() : modelsDir).filePath(slug);
}

QString installedModelPath(int modelType) {
    return resolveModelPath(modelType);
}

QString installIncompleteMarkerName() {
    return toQString(platform::kInstallIncompleteMarker);
}

// The name ends in the device, so a package completed for one device does not bear the complete
// marker of another.
QString installCompleteMarkerName() {
    return toQString(platform::kInstallCompleteMarkerPrefix) + RuvidSeparationSdkRunner::defaultDevice();
}

QString installIncompleteMarkerPath(const QString& folder) {
    return QDir(folder).filePath(installIncompleteMarkerName());
}

QString installCompleteMarkerPath(const QString& folder) {
    return QDir(folder).filePath(installCompleteMarkerName());
}

bool createModelInstallDir(const QString& folder) {
    if (folder.isEmpty())
        return false;
    if (ensurePrivateDir(folder))
        return true;
    qWarning() << "Failed to create model install dir:" << folder;
    return false;
}

bool writeInstallMarker(const QString& path) {
    if (writeMarkerFile(path))
        return true;
    qWarning() << "Failed to write model install marker:" << path;
    return false;
}

void markModelInstallStarted(const QString& folder) {
    if (!createModelInstallDir(folder))
        return;
    QFile::remove(installCompleteMarkerPath(folder));
    // This marker outweighs model files that are already in the folder, so a half-unpacked package
    // is not taken for an installed one.
    writeInstallMarker(installIncompleteMarkerPath(folder));
}

void markModelInstallComplete(const QString& folder) {
    if (!createModelInstallDir(folder))
        return;
    QFile::remove(installIncompleteMarkerPath(folder));
    QFile::remove(installCompleteMarkerPath(folder));
    writeInstallMarker(installCompleteMarkerPath(folder));
}

void withdrawModelInstall(const QString& folder) {
    // Without this test, markModelInstallStarted would create a folder for a package that is not
    // there.
    if (isRealFolder(QFileInfo(folder)))
        markModelInstallStarted(folder);
}

bool isModelFile(const QFileInfo& file, const QString& packageName) {
    if (!file.isFile())
        return false;
    const QString suffix = file.suffix().toLower();
    // On "dml" the model is a .dat file, except in the noise remover's package, which needs .onnx
    // or .xml as on the other devices.
    const bool runsOnGraphics = RuvidSeparationSdkRunner::defaultDevice() == "dml" &&
                                packageName.toLower() != modelNameForType(ModelType::NoiseRemover);
    return runsOnGraphics ? suffix == "dat" : suffix == "onnx" || suffix == "xml";
}

bool hasModelFile(const QString& path) {
    const QFileInfo entry(QDir::cleanPath(path));
    // A single file is judged by the name of the folder that holds it; a path that does not exist
    // gives false.
    if (!entry.isDir())
        return isModelFile(entry, entry.dir().dirName());

    // What the program keeps beside a package, such as what an unpacking has set aside, is no part of it.
    const QString package = entry.fileName();
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& top : QDir(entry.absoluteFilePath()).entryInfoList(everything, QDir::Unsorted)) {
        if (platform::IsPackageRecordName(top.fileName().toStdString(), package.toStdString()))
            continue;
        if (isModelFile(top, package))
            return true;
        if (!isRealFolder(top))
            continue;
        // Files at any depth are judged by the name of the outer package. Linked folders are not
        // followed.
        QDirIterator files(top.absoluteFilePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            if (isModelFile(QFileInfo(files.next()), package))
                return true;
        }
    }
    return false;
}

bool isModelInstalled(const QString& path) {
    if (!QFileInfo(path).isDir())
        return hasModelFile(path);
    // Tested first, so that an unfinished installation counts as missing even beside a complete
    // marker. With neither marker, the files in the folder decide.
    if (QFile::exists(installIncompleteMarkerPath(path)))
        return false;
    return QFile::exists(installCompleteMarkerPath(path)) || hasModelFile(path);
}

bool isModelTypeInstalled(int modelType) {
    return isModelInstalled(installedModelPath(modelType));
}

bool checkModelPath(const QString& path, QString* error) {
    if (path.isEmpty())
        return refuse(error, RuvidSeparationSdkRunner::tr("SDK model path is empty."));
    if (!QFile::exists(path))
        return refuse(error, RuvidSeparationSdkRunner::tr("SDK model path does not exist: %1").arg(path));
    if (!isModelInstalled(path))
        return refuse(error, RuvidSeparationSdkRunner::tr("SDK model path is incomplete or invalid: %1").arg(path));
    return true;
}

bool checkModelForType(int modelType, const QString& modelsDir, QString* path, QString* error) {
    if (modelNameForType(modelType).isEmpty())
        return refuse(error, RuvidSeparationSdkRunner::tr("No SDK model mapping for modelType=%1.").arg(modelType));
    const QString folder = resolveModelPath(modelType, modelsDir);
    if (!checkModelPath(folder, error))
        return false;
    if (path)
        *path = folder;
    if (error)
        error->clear();
    return true;
}

// Turns abc/abc/model.onnx into abc/model.onnx, as when an archive brings its own top folder. A
// package without such nesting is a success with nothing to do.
bool flattenNestedModelDir(const QString& folder) {
    if (!QFileInfo(folder).isDir())
        return false;
    const QDir package(QDir(folder).absolutePath());
    const QString nested = package.filePath(package.dirName());
    if (!isRealFolder(QFileInfo(nested)))
        return true;

    // The nested folder steps aside first, because one of its entries may bear its name.
    const QString aside = package.filePath(toQString(platform::kFlatteningAside));
    if (!moveOver(nested, aside))
        return false;
    const auto everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& entry : QDir(aside).entryInfoList(everything, QDir::Unsorted)) {
        // An entry of the nested folder replaces one of the same name in the package.
        if (!moveOver(entry.filePath(), package.filePath(entry.fileName())))
            return false;
    }
    // rmdir takes an empty folder only, so an entry that stayed behind is not lost.
    if (package.rmdir(aside))
        return true;
    qWarning() << "Failed to remove nested model dir after flattening:" << aside;
    return false;
}

qint64 freeBytesAt(const QString& folder) {
    // The folder is made first, because QStorageInfo needs an existing path. A failure reads as no
    // free space.
    if (ensurePrivateDirPath(folder).isEmpty())
        return 0;
    const QStorageInfo volume(folder);
    return volume.isValid() && volume.isReady() ? volume.bytesAvailable() : 0;
}

QString formatMegabytes(qint64 bytes) {
    const double megabytes = bytes > 0 ? bytes / 1048576.0 : 0.0;
    // A value within 0.05 of a whole number loses its decimal: 104857600 bytes give "100 MB",
    // 1572864 give "1.5 MB". Zero or less gives "0 MB".
    const int decimals = std::abs(megabytes - std::round(megabytes)) < 0.05 ? 0 : 1;
    return QString("%1 MB").arg(megabytes, 0, 'f', decimals);
}

qint64 modelDownloadBytes(int modelType) {
    return modelTypeInfo(modelType).downloadBytes;
}

qint64 requiredFreeBytes(int modelType) {
    // Two and a half times the download. The multiplication comes first to keep the half: 100
    // bytes need 250, while 5 / 2 by itself would be 2.
    return modelDownloadBytes(modelType) * 5 / 2;
}
