#pragma once

#include <QSet>
#include <QString>

class AudioDealInfo;

// Every task writes into a folder of its own, which holds a marker until the task has completed. The results of a
// completed task stay there for as long as the song record points to them.

/// Creates the folder, or its subfolder `sub`, when it is missing; empty when that folder is refused (it is not the
/// user's alone, see ensurePrivateDir).
QString tempRootDir(const QString& sub = {});
QString sdkOutputRoot();

/// Where sdkOutputRoot is, whether or not it can be made: the folder to name where it is refused.
QString sdkOutputRootPath();

/// The path of a new task output folder, which is not created here.
QString makeOutputDirPath(const QString& root, const AudioDealInfo& record, int modelType);

void writeIncompleteMarker(const QString& folder);
void removeIncompleteMarker(const QString& folder);

/// Deletes the folder with everything in it. An empty text names no folder, where QDir would take the current one.
bool removeOutputDir(const QString& folder);

/// Keeps the root's subfolders of those names, without a marker left in them. Of the others, deletes those that hold
/// the marker: they are unfinished. One without a marker always stays, since it may hold a finished task's results
/// that a list which cannot be read names. A link in the root is left alone.
void sweepOutputDirs(const QString& root, const QSet<QString>& namedNames);
