#include "app/Addresses.h"
#include "app/CoverImagePath.h"
#include "app/Files.h"
#include "app/JsonText.h"
#include "app/NetworkErrorCode.h"
#include "app/SystemInformation.h"
#include "app/TextLayout.h"
#include "app/TimeText.h"
#include "support/Files.h"
#include "support/PrivateHome.h"
#include "support/Qt.h"

#include <QDir>
#include <QFont>

#include <gmock/gmock.h>

namespace {

TEST(TimeText, ClockTextsReadBack) {
    for (const auto& [seconds, text] :
         {std::pair{0, "00:00"}, {3599, "59:59"}, {3600, "01:00:00"}, {3661, "01:01:01"}, {360000, "100:00:00"}}) {
        EXPECT_EQ(formatClockTime(seconds), text);
        EXPECT_EQ(parseClockTime(text), seconds);
    }
    for (const auto& [text, seconds] : {std::pair{"", -1}, {"5", -1}, {"1:2:3:4", -1}, {"a:b", 0}, {"1::", 3600}})
        EXPECT_EQ(parseClockTime(text), seconds) << text;
    EXPECT_EQ(formatClockTime(-1), "00:00");
    EXPECT_EQ(formatMinutesSeconds(7265), "121m05s");
    EXPECT_EQ(formatHoursMinutesSeconds(7265), "02h01m05s");
}

TEST(Addresses, AreRecognisedByTheirForm) {
    for (const char* text : {" https://a.example ", "www.a", "HTTP://127.0.0.1:80/x"})
        EXPECT_TRUE(isUrl(text)) << text;
    for (const char* text : {"https://a b", "file://a", "https://", "wwwa", "/dl/uploadLog"})
        EXPECT_FALSE(isUrl(text)) << text;
    EXPECT_TRUE(isValidEmail("first.last-1@mail.example"));
    for (const char* text : {"a@b", " a@b.c", "a@b.c\n", "a@b..c", "@b.c"})
        EXPECT_FALSE(isValidEmail(text)) << text;
}

TEST(Addresses, LoseTheirLoginsForTheLog) {
    const std::pair<const char*, const char*> cases[] = {
        {"http://user:secret@127.0.0.1:8080/gu/login", "http://127.0.0.1:8080/gu/login"},
        {"HTTPS://secret@a.example", "HTTPS://a.example"},
        {"https://u:p@ss@a.example/x?mail=a@b.example", "https://a.example/x?mail=a@b.example"},
        {R"({"api": "https://u:secret@a.example/", "b": "http://c.example/@x"})",
         R"({"api": "https://a.example/", "b": "http://c.example/@x"})"},
        {"ada@a.example and https://a.example/", "ada@a.example and https://a.example/"},
    };
    for (const auto& [text, logged] : cases)
        EXPECT_EQ(withoutLogins(text), logged) << text;
}

TEST(JsonText, OnlyAnObjectIsTaken) {
    QJsonObject object{{"kept", true}};
    for (const char* text : {"", "[1,2]", "{", "7"}) {
        EXPECT_EQ(parseJsonObjectStrict(text, object), -1) << text;
        EXPECT_TRUE(parseJsonObject(text).isEmpty()) << text;
    }
    EXPECT_TRUE(object.contains("kept"));
    EXPECT_EQ(parseJsonObjectStrict(QString("{}") + QChar::Null + "rest", object), 0);
    EXPECT_TRUE(object.isEmpty());
}

TEST(TextLayout, RichTextIsEscapedAndLinesFit) {
    EXPECT_EQ(themeColoredSpan("<b>%1"), "<span style='color: #D869FF;'>&lt;b&gt;%1</span>");
    EXPECT_TRUE(smallGrayRichText("<img src=x>").contains("&lt;img"));
    EXPECT_EQ(wrapTextToWidth("one two one two one", {}, textWidth("one two o", {})), "one two\none two\none");
}

TEST(CoverImagePath, IsNamedAfterTheSongsPathInAFolderThatExists) {
    const QString folder = QDir::homePath() + "/.local/share/Sonaro/snapshot/";
    EXPECT_EQ(coverImagePath("abc"), folder + "900150983cd24fb0d6963f7d28e17f72.jpg");
    EXPECT_TRUE(dirExists(folder));
}

/// Below a folder that everybody may write, another user could swap the folder for one of hers: there is no path to
/// write to, rather than one in the working folder.
TEST(CoverImagePath, IsEmptyWhereItsFolderIsRefused) {
    const std::filesystem::path open = test::NewFolder("open");
    std::filesystem::permissions(open, std::filesystem::perms::all);
    const test::ScopedEnvironment data("XDG_DATA_HOME", (open / "data").string());
    EXPECT_EQ(ensurePrivateDirPath(test::toQString(open / "data/")), "");
    EXPECT_EQ(coverImagePath("abc"), "");
    EXPECT_FALSE(std::filesystem::exists(open / "data"));
}

TEST(SystemInformation, NamesEachAdapterOnce) {
    EXPECT_EQ(systemHardwareInfo().gpu, "Unknown GPU");
    EXPECT_THAT(systemHardwareInfo().ram.toStdString(), testing::MatchesRegex(R"([1-9][0-9]*\.[0-9]{2} GB)"));
    const test::ScopedEnvironment adapters("SONARO_GRAPHICS_ADAPTERS", "A:1,B:2,A:1");
    EXPECT_EQ(systemHardwareInfo().gpu, "A | B");
}

TEST(NetworkErrorCode, NamesKnownCodes) {
    for (const auto& [code, name] :
         {std::pair{28, "OPERATION TIMEDOUT"}, {404, "HTTP FILE NOT FOUND"}, {97, "UNKNOWN"}})
        EXPECT_EQ(NetworkErrorCode::instance()->errorText(code), name);
}

} // namespace
