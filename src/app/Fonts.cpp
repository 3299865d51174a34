/*
 * Registers the embedded font files, makes Poppins the default and links the Latin families to a
 * CJK font that suits the language. Registering goes from family and style to a resource path and
 * then to loadFontFamily, while the fallback works on family names alone.
 */
#include "app/Fonts.h"

#include <QApplication>
#include <QDebug>
#include <QFile>
#include <QFontDatabase>
#include <QHash>

namespace {

void registerFamily(const QString& family, std::initializer_list<const char*> styles) {
    for (const char* style : styles) {
        // "OpenSans" and "Light" give ":/font/OpenSans-Light.ttf".
        const QString loaded = loadFontFamily(fontResourcePath(QString("%1-%2.ttf").arg(family, style)));
        qDebug() << "strFont:" << loaded;
    }
}

} // namespace

QString fontResourcePath(const QString& fileName) {
    return ":/font/" + fileName;
}

QString loadFontFamily(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Open font file error";
        return {};
    }
    // For data that is not a font Qt returns the id -1, which has no families, and value(0) turns
    // the empty list into an empty string.
    return QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(file.readAll())).value(0);
}

void installApplicationFonts() {
    registerFamily("OpenSans", {"Semibold", "Light", "Regular"});
    registerFamily("Poppins", {"Black", "BlackItalic", "Bold", "BoldItalic", "ExtraBold", "ExtraBoldItalic",
                               "ExtraLight", "ExtraLightItalic", "Italic", "Light", "LightItalic", "Medium",
                               "MediumItalic", "Regular", "SemiBold", "SemiBoldItalic", "Thin", "ThinItalic"});
    registerFamily("Lato", {"Black", "BlackItalic", "Bold", "BoldItalic", "Italic", "Light", "LightItalic", "Regular",
                            "Thin", "ThinItalic"});

    QFont font("Poppins");
    font.setFamilies({"Poppins", "Microsoft YaHei"});
    font.setPixelSize(12);
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
}

void useFallbackFontFor(const QString& languageCode) {
    const QHash<QString, QString> regions{{"ja", "JP"}, {"ko", "KR"}, {"zh-tw", "TC"}};
    // A code outside the table takes "SC", so "en" leads to "Noto Sans CJK SC".
    const QString fallback = "Noto Sans CJK " + regions.value(languageCode, "SC");
    for (const char* family : {"Poppins", "Open Sans", "Open Sans Semibold", "Lato"}) {
        // Substitutions add up, so without this the font of a language chosen earlier would stay
        // ahead of the new one.
        QFont::removeSubstitutions(family);
        QFont::insertSubstitution(family, fallback);
    }
    QFont::cleanup(); // Fonts in use would keep the fallback that they have cached.
}
