#pragma once

#include <QString>

/// Where the song's cover picture is kept, whether or not it has one. Creates the folder. Any thread.
QString coverImagePath(const QString& filePath);

/// The MD5 digest of the text's UTF-8 bytes in lower-case digits.
QString md5Hex(const QString& text);
