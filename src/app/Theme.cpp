/*
 * Loads a theme into one shared map of variables and builds the application's look from it.
 * Applying a theme sets the style, then the palette, then the style sheet with the variables
 * filled in. Later lookups such as the accent colour read the same map, so they follow the theme
 * applied last.
 */
#include "app/Theme.h"

#include "app/Edition.h"
#include "app/Files.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>

namespace {

// Built on first use and empty until a theme is applied; lookups before that get their fallbacks.
ThemeVariables& variables() {
    static ThemeVariables loaded;
    return loaded;
}

} // namespace

void applyDarkTheme() {
    QApplication::setStyle("Fusion");
    applyDarkPalette();
    applyTheme(":/qss/qss/dark.theme");
}

void applyLightTheme() {
    // Must precede the palette, which is taken from the style then in force.
    QApplication::setStyle("Fusion");
    applyLightPalette();
    applyTheme(":/qss/qss/light.theme");
}

void applyDarkPalette() {
    // Starts from the current palette, so roles not set below keep their present colours.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, QColor(30, 30, 30));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(25, 25, 25));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, QColor(45, 45, 45));
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    QApplication::setPalette(palette);
}

void applyLightPalette() {
    QApplication::setPalette(QApplication::style()->standardPalette());
}

void applyTheme(const QString& themeFile) {
    // Replaces the whole map, so no key of an earlier theme lingers.
    variables() = parseThemeFile(readTextFile(themeFile));
    // Set after parsing, so it wins over an APP_NAME in the theme file.
    variables()["APP_NAME"] = kEditionKey;

    QString styleSheet = readTextFile(QString(":/qss/zembrooke_%1.qss").arg(kEditionKey));
    for (auto entry = variables().cbegin(); entry != variables().cend(); ++entry)
        styleSheet.replace("${" + entry.key() + "}", entry.value());
    qApp->setStyleSheet(styleSheet);
}

ThemeVariables parseThemeFile(const QString& text) {
    ThemeVariables parsed;
    for (const QString& line : text.split('\n')) {
        // Blank lines and lines with no "=" or more than one are skipped. For a repeated key the
        // last line wins.
        if (const QStringList sides = line.split('='); sides.size() == 2)
            parsed[sides[0].trimmed()] = sides[1].trimmed();
    }
    return parsed;
}

QString themeValue(const QString& key) {
    return variables().value(key);
}

QString themeValueOr(const QString& key, const QString& fallback) {
    // A key with an empty value counts as missing too.
    const QString value = themeValue(key);
    return value.isEmpty() ? fallback : value;
}

QString defaultThemeColor() {
    return "#D869FF";
}

QString accentColor() {
    return themeValueOr("COLOR_THEME", defaultThemeColor());
}

// Qt reads eight digits as #AARRGGBB, so the alpha goes in front: "#D869FF" becomes "#B2D869FF",
// and 0xB2 is 178 of 255.
QString addColorAlpha70(QString color) {
    return color.replace("#", "#B2");
}
