#pragma once

#include "tasks/SonaroDatabase.h"

#include <QString>

/// Loads the translation of the system's language. A start error shows in it: the stored language lies in the data
/// folder, which the error may keep the program from reading.
void useSystemLanguage();

void showStartError(const QString& text);

/// Why the lock in the folder cannot be written, from its errno.
QString lockFailureText(const QString& folder, int error);

/// Why the start cannot go on with a song list that is not ready.
QString songListFailureText(const SonaroDatabase::Start& start);
