#pragma once

#include <QString>

/// Whether the file is a finished track as the workers leave one: a regular file of the user's, not a link, that can
/// be read, with a RIFF WAVE header whose sizes agree with the file's. A file cut short by a kill or a full disk, one
/// whose header leaves a length open (the workers always go back and fill both in), and anything put in a track's
/// place are not. Reads no more than the header, and never waits for a writer.
bool isWholeWav(const QString& path);
