#pragma once

#include <QString>

class QFileInfo;

// Where the model packages lie and whether they are installed: the one rule for the model dialog and the task runner.
// What counts as installed depends on the runner's default device.

/// The setting as it is stored; `modelsRootDir` is the same with native separators.
QString modelStorageDir();
QString modelsRootDir();
QString modelInstallDir(const QString& slug);
QString modelArchivePath(const QString& slug);

/// The mode's folder below `modelsDir`, or below the models root when that is empty, whether it exists or not.
QString resolveModelPath(int modelType, const QString& modelsDir = {});
QString installedModelPath(int modelType);

QString installIncompleteMarkerName();
QString installCompleteMarkerName();
QString installIncompleteMarkerPath(const QString& folder);
QString installCompleteMarkerPath(const QString& folder);

bool createModelInstallDir(const QString& folder);
bool writeInstallMarker(const QString& path);
void markModelInstallStarted(const QString& folder);
void markModelInstallComplete(const QString& folder);
/// The package folder counts as not installed until a download and install complete it again; its files stay. A path
/// that is no folder is left alone.
void withdrawModelInstall(const QString& folder);

/// ".dat" for a package that runs on the graphics adapter, otherwise ".onnx" or ".xml".
bool isModelFile(const QFileInfo& file, const QString& packageName);
bool hasModelFile(const QString& path);

/// The markers decide, the incomplete one first. A folder without any, filled by hand, needs a model file.
bool isModelInstalled(const QString& path);
bool isModelTypeInstalled(int modelType);

/// `isModelInstalled` with a translated reason for a refusal.
bool checkModelPath(const QString& path, QString* error);
bool checkModelForType(int modelType, const QString& modelsDir, QString* path, QString* error);

/// Turns <folder>/<the folder's own name>/... into <folder>/..., replacing what lies there under the same names.
bool flattenNestedModelDir(const QString& folder);

/// Creates the folder. 0 when it is refused (see ensurePrivateDir) or its volume cannot be asked.
qint64 freeBytesAt(const QString& folder);
QString formatMegabytes(qint64 bytes);
qint64 modelDownloadBytes(int modelType);
/// Room for the archive and for what it unpacks to.
qint64 requiredFreeBytes(int modelType);
