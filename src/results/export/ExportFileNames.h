#pragma once

#include <QString>

/// The name without what some file system forbids, so that it cannot leave its folder. May be empty.
QString sanitizeFileName(QString name);

/// The song's file name without its suffix, fit to name its folder and files; "Audio" when nothing is left of it.
QString songNameOf(const QString& sourcePath);

/// The last number that a taken name of a file or a song's folder gets.
constexpr int kLastFileNumber = 9999;

/// The name itself for 0, otherwise "<name> (<number>)".
QString numberedName(const QString& name, int number);

/// "<base>.<extension>" in the folder, or else the first free "<base> (n).<extension>". Empty when all are taken.
QString uniqueFilePath(const QString& folder, const QString& baseName, const QString& extension);
