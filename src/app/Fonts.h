#pragma once

#include <QString>

QString fontResourcePath(const QString& fileName);

/// Registers the file as an application font. Returns its family; empty when it is not a font.
QString loadFontFamily(const QString& path);

/// Registers the embedded fonts and makes Poppins the application's font.
void installApplicationFonts();

/// The embedded fonts have no CJK glyphs, and a Han character is drawn differently in Japan, Korea, China and Taiwan:
/// takes them from the font of the language with this code.
void useFallbackFontFor(const QString& languageCode);
