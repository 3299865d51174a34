#pragma once

#include <QMap>
#include <QString>

// GUI thread only. The values are loaded once, before any widget exists.

using ThemeVariables = QMap<QString, QString>;

/// The style, the palette and the style sheet.
void applyDarkTheme();
void applyLightTheme();

void applyDarkPalette();
void applyLightPalette();

/// Loads the theme file and sets the edition's style sheet, with each "${KEY}" filled in, on the application.
void applyTheme(const QString& themeFile);

/// The lines of the form "KEY = value".
ThemeVariables parseThemeFile(const QString& text);

/// Empty for an unknown key.
QString themeValue(const QString& key);
QString themeValueOr(const QString& key, const QString& fallback);

QString defaultThemeColor();

/// COLOR_THEME, or the default where no theme is loaded.
QString accentColor();

/// "#RRGGBB" at 70 % opacity: the hover shade.
QString addColorAlpha70(QString color);
