/*
 * Puts the database file into a certain state, lets Database open it and checks the settings that
 * result. earlierRunExecuted() and earlierRunLeft() write through a separate connection and have
 * to run before a test first uses Database::instance(), since opening is what creates or migrates
 * the tables. storedSettings() then reads the whole config table back, and newFileSettings() is
 * the reference for a file with nothing but defaults. Further tests cover awkward text, the order
 * of the emails and files that cannot be used.
 */
#include "app/Database.h"

#include "app/Config.h"
#include "app/StoragePath.h"
#include "support/Files.h"
#include "support/Qt.h"

#include <QDir>
#include <QSqlQuery>

#include <gmock/gmock.h>

#include <map>

namespace {

using Settings = std::map<QString, QString>;

/// Writes into the file as an earlier run did, through a connection of its own, before this run opens it.
void earlierRunExecuted(const QStringList& statements) {
    // The name keeps this apart from Qt's default connection, which addDatabase() would replace if
    // it were given no name.
    const QString name = "earlier run";
    {
        // The inner scope destroys this handle before removeDatabase() runs, as a connection must
        // not be removed while a handle or query still uses it.
        QSqlDatabase earlier = QSqlDatabase::addDatabase("QSQLITE", name);
        earlier.setDatabaseName(StoragePath::databaseFile());
        ASSERT_TRUE(earlier.open());
        for (const QString& statement : statements)
            ASSERT_TRUE(QSqlQuery(earlier).exec(statement)) << statement;
    }
    QSqlDatabase::removeDatabase(name);
}

// configRows is pasted directly behind VALUES, so it must be a list of quoted pairs such as
// ('dbversion', '2'). Location 7 is stored without a trailing slash, which saveLocation() is
// expected to add.
void earlierRunLeft(const QString& configRows) {
    earlierRunExecuted({"CREATE TABLE location (id INTEGER PRIMARY KEY AUTOINCREMENT, path TEXT NOT NULL)",
                        "CREATE TABLE config (id INTEGER PRIMARY KEY AUTOINCREMENT, param TEXT, value TEXT)",
                        "INSERT INTO location VALUES (1, '/nowhere/'), (7, '" + QDir::homePath() + "/stems')",
                        "INSERT INTO config (param, value) VALUES " + configRows});
}

Settings storedSettings() {
    Settings settings;
    // emplace() does not overwrite, and its second member is false for a param already seen, so a
    // duplicate row fails the test instead of vanishing in the map.
    for (const QVariantList& row : Database::instance()->rows("SELECT param, value FROM config"))
        EXPECT_TRUE(settings.emplace(row[0].toString(), row[1].toString()).second) << row[0].toString() << " twice";
    return settings;
}

// CurLocationId 1 is the id of the row with the default download folder, which the test of a new
// file looks up.
Settings newFileSettings() {
    return {{"dbversion", "18"},
            {"DownloadTipShowNum", "0"},
            {"show_sites_download_tip", "1"},
            {"member_remember_login", "1"},
            {"pasteurl_noautoclipboard", "yes"},
            {"CurLocationId", "1"},
            {"cache/clear_web_cache_flag", "0"},
            {"settings_audiotrack_language", "Original Audio"},
            {"hardware", "0"}};
}

TEST(Database, ANewFileIsPrivateAndHoldsTheDefaults) {
    EXPECT_EQ(storedSettings(), newFileSettings());
    EXPECT_EQ(Database::instance()->findLocationId(QDir::homePath() + "/Downloads/Sonaro/"), 1);
    using std::filesystem::perms;
    // Exactly these two bits, mode 0600: a right for the group or for others fails the comparison.
    // status() is found through the namespace of its path argument.
    EXPECT_EQ(status(test::toPath(StoragePath::databaseFile())).permissions(), perms::owner_read | perms::owner_write);
}

TEST(Database, AnInterruptedFirstStartIsCompleted) {
    // One table exists, still empty, and config is lacking, so opening has to fill in the rest.
    earlierRunExecuted({"CREATE TABLE location (id INTEGER PRIMARY KEY AUTOINCREMENT, path TEXT NOT NULL)"});
    EXPECT_EQ(storedSettings(), newFileSettings());
}

TEST(Database, TheOldestVersionMigratesWithoutLosingAValue) {
    earlierRunLeft("('dbversion', '2'), ('CurLocationId', '7'), ('city', 'Oslo'), ('city', 'later twin')");
    // The first of the two city rows wins. Unlike a new file, a migrated one has the cache flag at
    // 1, gains dln, dvn and dan, and gets neither of the two download tip entries.
    const Settings expected{{"dbversion", "18"},
                            {"CurLocationId", "7"},
                            {"city", "Oslo"},
                            {"cache/clear_web_cache_flag", "1"},
                            {"settings_audiotrack_language", "Original Audio"},
                            {"member_remember_login", "1"},
                            {"dln", "5"},
                            {"dvn", "5"},
                            {"dan", "10"},
                            {"pasteurl_noautoclipboard", "yes"},
                            {"hardware", "0"}};
    EXPECT_EQ(storedSettings(), expected);
    EXPECT_EQ(StoragePath::instance()->saveLocation(), QDir::homePath() + "/stems/");
    // The statement succeeds only if the migration left a login_emails table with this column.
    EXPECT_TRUE(Database::instance()->exec("SELECT createtm FROM login_emails"));
}

// Holds the dbversion found in the file and what three settings must be after opening. hardware
// starts as 1 and the cache flag as "kept", so a changed value shows that a step touched it.
struct VersionCase {
    const char* before;
    const char* after;
    const char* hardware;
    const char* cacheFlag;
};

class StoredVersion : public testing::TestWithParam<VersionCase> {};

TEST_P(StoredVersion, GetsOnlyTheStepsThatItLacks) {
    earlierRunLeft(QString("('dbversion', '%1'), ('hardware', '1'), ('member_remember_login', '0'), "
                           "('cache/clear_web_cache_flag', 'kept')")
                       .arg(GetParam().before));
    Settings settings = storedSettings();
    EXPECT_EQ(settings["dbversion"], GetParam().after);
    EXPECT_EQ(settings["hardware"], GetParam().hardware);
    EXPECT_EQ(settings["cache/clear_web_cache_flag"], GetParam().cacheFlag);
    EXPECT_EQ(settings["member_remember_login"], "0");
    // The file had no CurLocationId. It becomes 0, which matches neither location 1 nor 7, so the
    // save location falls back to the default folder.
    EXPECT_EQ(settings["CurLocationId"], "0");
    EXPECT_EQ(StoragePath::instance()->saveLocation(), StoragePath::defaultDownloadDir());
}

// From 9, both hardware and the flag are reset; from 16, just the flag. At 18 nothing changes. A
// newer 19 and an empty version stay as they are, yet the flag is still reset.
INSTANTIATE_TEST_SUITE_P(Database, StoredVersion,
                         testing::Values(VersionCase{"9", "18", "0", "0"}, VersionCase{"16", "18", "1", "0"},
                                         VersionCase{"18", "18", "1", "kept"}, VersionCase{"19", "19", "1", "0"},
                                         VersionCase{"", "", "1", "0"}));

TEST(Database, AnyTextIsStoredAsItIs) {
    for (const QString& text : {QString("O'Brien'); DROP TABLE config; --"), QString("%1 %2 ? :a \\ 音"), QString()}) {
        // The text is part of both key and value, so both must survive quotes and placeholder
        // characters. The second call has to replace the first value, as storedSettings() reports
        // a second row.
        Database::instance()->setConfigValue("key" + text, "earlier");
        Database::instance()->setConfigValue("key" + text, text);
        EXPECT_EQ(storedSettings().at("key" + text), text);
    }
}

TEST(Database, ListsTheLastSavedEmailFirst) {
    Database* database = Database::instance();
    for (const char* email : {"a@x.example", "o'b@x.example", "c@x.example"})
        database->saveLoginEmail(email, {});
    database->exec("UPDATE login_emails SET createtm = '2020-01-01 00:00:00'");
    database->saveLoginEmail("a@x.example", {});
    database->deleteLoginEmail("c@x.example");
    EXPECT_EQ(database->loginEmails(), (QStringList{"a@x.example", "o'b@x.example"}));
}

TEST(Database, AFileThatCannotBeOpenedGivesDefaultsAndIsTriedAgain) {
    // A directory in the file's place makes opening fail, and the format set next is lost.
    ASSERT_TRUE(QDir().mkpath(StoragePath::databaseFile()));
    Config::instance()->setSettingDownloadFormat("wav");
    EXPECT_EQ(Config::instance()->getSettingDownloadFormat(), "mp3");
    EXPECT_EQ(StoragePath::instance()->saveLocation(), StoragePath::defaultDownloadDir());

    ASSERT_TRUE(QDir().rmdir(StoragePath::databaseFile()));
    EXPECT_TRUE(Database::acquireConnection().isOpen());
    // The settings are those of a new file, so the format set while the file could not be opened
    // was not written later.
    EXPECT_EQ(storedSettings(), newFileSettings());
    Config::instance()->setSettingDownloadFormat("wav");
    EXPECT_EQ(Config::instance()->getSettingDownloadFormat(), "wav");
}

TEST(Database, AFileThatIsNoDatabaseIsLeftAsItIs) {
    // SeededBytes() gives the same content for the same size, so a second call serves as the
    // expected value below.
    const auto file = test::WriteFile(test::toPath(StoragePath::databaseFile()), test::SeededBytes(8192));
    Config::instance()->setCity("Oslo");
    EXPECT_EQ(Config::instance()->getCity(), "");
    EXPECT_EQ(test::ReadFile(file), test::SeededBytes(8192));
}

} // namespace
