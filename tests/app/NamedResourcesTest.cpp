#include "app/Files.h"
#include "app/Theme.h"
#include "support/Qt.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace {

using testing::Contains;

/// The first group of each match.
QStringList captures(const QString& text, const QString& pattern) {
    QStringList found;
    for (auto matches = QRegularExpression(pattern).globalMatch(text); matches.hasNext();)
        found << matches.next().captured(1);
    found.removeDuplicates();
    return found;
}

QFileInfoList filesUnder(const QString& folder, const QStringList& patterns) {
    QFileInfoList found;
    for (QDirIterator files(folder, patterns, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
        found << QFileInfo(files.next());
    return found;
}

QString codeAndForms() {
    QString text;
    const QString sources = QCoreApplication::applicationDirPath() + "/../program-sources";
    for (const QFileInfo& file : filesUnder(sources, {"*.cpp", "*.h", "*.ui"}))
        text += readTextFile(file.filePath());
    return text;
}

class Edition : public testing::TestWithParam<const char*> {
protected:
    const QString styleSheet = readTextFile(QString(":/qss/zembrooke_%1.qss").arg(GetParam()));
    const QString everything = codeAndForms() + styleSheet;
};

/// In a path, %1 is the edition's key and %2 a language.
TEST_P(Edition, HasEveryResourceThatIsNamed) {
    QStringList paths = captures(everything, R"re(["'(>](:/[^"')<]+))re");
    ASSERT_THAT(paths, testing::IsSupersetOf({":/config/info_%1.json", ":/image/logo/${APP_NAME}/title_logo.png"}));
    paths.removeOne(":/qss/qss/light.theme"); // The program has no light theme, and never applies one.
    for (QString& path : paths) {
        path.replace("${APP_NAME}", GetParam()).replace("%1", GetParam()).replace("%2", "de");
        EXPECT_TRUE(QFileInfo::exists(path)) << path;
    }
}

TEST_P(Edition, HasEveryThemeKeyThatIsNamed) {
    const QStringList keys = captures(everything, R"re("(COLOR_\w*)")re") + captures(styleSheet, R"(\$\{(\w*))");
    ASSERT_THAT(keys, Contains("COLOR_THEME"));
    for (const QString& key : keys)
        EXPECT_NE(themeValue(key), "") << key;
}

TEST_P(Edition, HasGreenMarksOnlyIfItIsDravi) {
    const bool green = QString(GetParam()) == "dravi";
    for (const char* image : {"dialog/checkbox_checked_green.png", "model/round_checked_green.png"})
        EXPECT_EQ(styleSheet.contains(image), green) << image;
}

INSTANTIATE_TEST_SUITE_P(All, Edition, testing::Values("sonaro", "pellu", "dravi"),
                         [](const auto& edition) { return edition.param; });

TEST(Images, ThoseThatTheCodeNamesWithoutTheirFolderExist) {
    QStringList existing;
    for (const QFileInfo& image : filesUnder(":/image", {"*.png"}))
        existing << image.fileName();
    const QStringList names = captures(codeAndForms(), R"re("(\w+\.png)")re");
    ASSERT_THAT(names, Contains("drum.png"));
    for (const QString& name : names)
        EXPECT_TRUE(existing.contains(name)) << name;
}

} // namespace
