#include "app/Files.h"
#include "app/Fonts.h"
#include "app/JsonText.h"
#include "app/Theme.h"
#include "support/Qt.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontInfo>
#include <QImage>
#include <QLabel>

#include <gmock/gmock.h>

#include <cmath>

namespace {

double luminance(const QString& themeKey) {
    const QColor color(themeValue(themeKey));
    const auto linear = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

TEST(Theme, ReadsOnlyLinesWithOneEqualsSign) {
    const ThemeVariables expected{{"A", "#FFFFFF"}, {"B", "later"}, {"EMPTY", ""}};
    EXPECT_EQ(parseThemeFile("\t A=#FFFFFF \r\nB = first\nB = later\n\nC = 1 = 2\nD\nEMPTY ="), expected);
    EXPECT_EQ(themeValueOr("NO_SUCH_KEY", "red"), "red");
    EXPECT_EQ(addColorAlpha70(themeValueOr("COLOR_LINEARGRADIENT_BUTTON_END", "red")), "#B25A48F3");
}

TEST(Theme, EveryValueIsAColourAndTextIsReadableOnEverySurface) {
    const ThemeVariables theme = parseThemeFile(readTextFile(":/qss/qss/dark.theme"));
    EXPECT_EQ(theme.size(), 85);
    for (const QString& key : theme.keys()) {
        EXPECT_TRUE(QColor::isValidColor(theme[key])) << key;
        if (!key.startsWith("COLOR_TEXT") || key == "COLOR_TEXT_DISABLED")
            continue;
        for (const char* surface : {"COLOR_BACKGROUND", "COLOR_DIALOG_BACKGROUND", "COLOR_DIALOG_SELECT_BACKGROUND",
                                    "COLOR_LINEEDIT_BACKGROUND", "COLOR_WIDGET_TABLE_BACKGROUND"})
            EXPECT_GE((luminance(key) + 0.05) / (luminance(surface) + 0.05), 4.5) << key << " on " << surface;
    }
}

TEST(StyleSheet, Parses) {
    // Qt drops every rule after a syntax error.
    qApp->setStyleSheet(qApp->styleSheet() + "#last { color: #123456; }");
    QLabel label;
    label.setObjectName("last");
    label.ensurePolished();
    EXPECT_EQ(label.palette().color(QPalette::WindowText).name(), "#123456");
}

TEST(Images, EachShowsSomethingAndHasATwinOfDoubleSize) {
    ASSERT_TRUE(fileExists(":/image/logo/sonaro/logo_2x.png"));
    for (QDirIterator files(":/image", QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString path = files.next();
        if (path.endsWith("@2x.png"))
            continue;
        const QImage image(path);
        QImage blank(image.size(), image.format());
        blank.fill(Qt::transparent);
        EXPECT_TRUE(image != blank) << path;
        EXPECT_TRUE(QImage(path.chopped(4) + "@2x.png").size() == image.size() * 2) << path;
    }
}

TEST(Editions, AllHaveTheSameKeysAndTheirOwnResources) {
    for (const QString edition : {"sonaro", "pellu", "dravi"}) {
        for (const QString file : {":/config/info_%1.json", ":/config/url_%1.json"}) {
            const QStringList keys = parseJsonObject(readTextFile(file.arg(edition))).keys();
            EXPECT_FALSE(keys.isEmpty());
            EXPECT_EQ(keys, parseJsonObject(readTextFile(file.arg("sonaro"))).keys());
        }
        for (const QString file : {":/qss/zembrooke_%1.qss", ":/%1/ts/%1/zh-tw.qm", ":/image/logo/%1/title_logo.png"})
            EXPECT_TRUE(fileExists(file.arg(edition))) << file.arg(edition);
    }
}

TEST(Fonts, WidgetsAreSetInPoppins) {
    QLabel label;
    label.ensurePolished();
    EXPECT_EQ(QFontInfo(label.font()).family(), "Poppins");
    EXPECT_EQ(label.font().pixelSize(), 12);
    EXPECT_EQ(loadFontFamily(fontResourcePath("Lato-Regular.ttf")), "Lato");
    EXPECT_EQ(loadFontFamily(fontResourcePath("Missing.ttf")), "");
    EXPECT_EQ(loadFontFamily(":/qss/qss/dark.theme"), "");
}

} // namespace
