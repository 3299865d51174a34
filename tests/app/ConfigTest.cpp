/*
 * Writes and reads settings through the shared Config and SonaroConfig instances and compares the
 * typed getters with the stored entries. value() and setValue() work on the raw entry, so a test
 * can tell a default made up at reading from one that was written back, and can plant values of an
 * unexpected form. Two further tests look at the install events that land in the analytics queue
 * and at the texts that a local JSON file may replace.
 */
#include "app/AppInfo.h"
#include "app/Edition.h"
#include "app/GAnalytics.h"
#include "app/SonaroConfig.h"
#include "app/StoragePath.h"
#include "support/Files.h"
#include "support/Qt.h"

#include <QDir>

#include <gmock/gmock.h>

namespace {

TEST(Config, SecretsNeverReachTheFileInTheClear) {
    Config* config = Config::instance();
    config->setMemberRememberLoginPwd("hunter2-pässword");
    config->setAccountToken("hunter2-token");
    config->setUserInfo(R"({"token":"hunter2-info"})");

    EXPECT_EQ(config->getMemberRememberLoginPwd(), "hunter2-pässword");
    EXPECT_EQ(config->getAccountToken(), "hunter2-token");
    EXPECT_EQ(config->getUserInfo(), R"({"token":"hunter2-info"})");
    // The three secrets share the marker hunter2, so one search through the raw file covers them.
    EXPECT_EQ(test::ReadFile(test::toPath(StoragePath::databaseFile())).find("hunter2"), std::string::npos);

    config->setAccountToken({});
    EXPECT_EQ(config->getAccountToken(), "");
    // Bypasses the setter, so the entry is stored unprotected. The getter has to return such text
    // unchanged.
    config->setValue("account_token", "plain, from an older version");
    EXPECT_EQ(config->getAccountToken(), "plain, from an older version");
}

TEST(Config, MissingKeysReadAsTheirDefaults) {
    Config* config = Config::instance();
    EXPECT_TRUE(config->getSettingShowNotificationWhenDownloaded());
    EXPECT_FALSE(config->getSettingUseSystemTrayWhenClose());
    EXPECT_EQ(config->getSettingDownloadSampleRate(), "44.1khz");
    EXPECT_EQ(config->getSettingDownloadFormat(), "mp3");
    editionInfo()["useMP4"] = true;
    EXPECT_EQ(config->getSettingDownloadFormat(), "mp4");
    // The raw entry is still empty after two reads, which is why the default could follow the
    // edition from mp3 to mp4.
    EXPECT_EQ(config->value("settings_download_format"), "");
}

TEST(Config, FolderDefaultsAreStoredAtTheFirstRead) {
    SonaroConfig* config = SonaroConfig::instance();
    // This first read is what writes the default, so it has to come before the look at the raw
    // entry.
    EXPECT_EQ(config->getSdkModelStoragePath(), QDir::homePath() + "/.local/share/Sonaro/Models");
    EXPECT_EQ(config->value("sdkModelStoragePath"), config->getSdkModelStoragePath());
    EXPECT_EQ(config->getLastFileDir(), QDir::homePath() + "/Music");
    EXPECT_EQ(config->value("lastFileDir"), config->getLastFileDir());
}

TEST(Config, AnInvalidSplitModeIsTheStandardOne) {
    // Just 1 and 2 select another mode. The mode is half the flag in integer division: 2 gives 1,
    // 4 gives 2, and the standard 1 gives 0.
    for (const auto& [stored, overlap] : {std::pair{"1", 2}, {"2", 4}, {"0", 1}, {"3", 1}, {"-1", 1}, {"abc", 1}}) {
        Config::instance()->setValue("splitMode", stored);
        EXPECT_EQ(SonaroConfig::instance()->splitModeFlag(), overlap) << stored;
        EXPECT_EQ(SonaroConfig::instance()->getSplitMode(), overlap / 2) << stored;
    }
}

TEST(Config, OnlyTheFirstRunCountsAsANewUser) {
    Config::instance()->checkFirstTimeInstall();
    Config::instance()->checkFirstTimeInstall();
    const QStringList queue = GAnalytics::instance()->saveQueue();
    // The matches must equal the one-element list that holds the head of the queue, so the second
    // run may not add another.
    EXPECT_EQ(queue.filter("\"new_user_win\""), queue.mid(0, 1));
    EXPECT_EQ(queue.filter("\"total_user_win\"").size(), 2);
}

TEST(AppInfo, TheLocalFileOverridesOnlyTheTextsThatItSets) {
    // A number, an empty text and unparsable content bring the built-in version back, so the 3.0
    // of the first case must not linger in the shared instance.
    for (const auto& [content, version] : {std::pair{R"({"INFO_APP_VERSION": "3.0"})", "3.0"},
                                           {R"({"INFO_APP_VERSION": 3})", "2.1.0"},
                                           {R"({"INFO_APP_VERSION": ""})", "2.1.0"},
                                           {"not JSON", "2.1.0"}}) {
        AppInfo::instance()->loadLocalConfig(test::toQString(test::WriteFile("config.json", content)));
        EXPECT_EQ(AppInfo::instance()->version(), version) << content;
        EXPECT_EQ(AppInfo::instance()->versionForWeb(), "2100");
    }
}

} // namespace
