#pragma once

#include <QString>

bool fileExists(const QString& path);
bool dirExists(const QString& path);

/// The whole file as UTF-8 text; empty when it cannot be opened.
QString readTextFile(const QString& path);

/// Creates the folder with its parents. True when it exists afterwards.
bool ensureDir(const QString& path);

/// The same for one of the program's own folders, which only the user may enter (see platform::MakePrivateFolder).
[[nodiscard]] bool ensurePrivateDir(const QString& path);

/// Creates the private folder and returns its path; empty, with a warning, when the folder is refused.
QString ensurePrivateDirPath(const QString& path);

/// The name in the folder; empty when the folder is, so that nothing lands in the working folder instead.
QString pathIn(const QString& folder, const QString& name);

/// With "/" for the native separator, and one at the end. Empty stays empty.
QString normalizeFolderPath(const QString& path);

/// A folder's path as it is shown to the user.
QString formatFolderPath(const QString& path);
