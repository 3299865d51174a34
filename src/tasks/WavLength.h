#pragma once

#include <QString>

/// Whether the file is a WAV file that ends before its header says its samples do, as one written by a process that
/// was killed, or copied onto a disk that filled up, does. A file that is no RIFF WAV, or whose header leaves the
/// length open, is not judged here.
bool isCutShortWav(const QString& path);
