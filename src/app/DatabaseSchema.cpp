/*
 * Creates the tables of a new settings file or brings an older one up to date, whenever a
 * connection opens the file. setUpFile recognises a new file by its missing `config` table, fills
 * in the save location and defaults that are absent, and calls migrateFrom for an older version.
 */
#include "app/Database.h"

#include <array>
#include <utility>

namespace {

// Has to rise with each new migration step, since a file that already holds this number is not
// migrated.
constexpr int kSchemaVersion = 18;

constexpr auto kCreateLocation =
    "CREATE TABLE location ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, path  TEXT NOT NULL)";
constexpr auto kCreateConfig = "CREATE TABLE config ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                               "param  TEXT NOT NULL, value  TEXT NOT NULL)";
constexpr auto kCreateLoginEmails =
    "CREATE TABLE login_emails ( id  INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, email  TEXT NOT NULL, "
    "pwd  TEXT NOT NULL,createtm TIMESTAMP default (datetime('now', 'localtime')))";

// Only a new file receives these; an existing one gets its additions from kMigratedSettings.
constexpr std::array kInitialSettings{
    std::pair{"DownloadTipShowNum", "0"},
    std::pair{"show_sites_download_tip", "1"},
    std::pair{"member_remember_login", "1"},
    std::pair{"pasteurl_noautoclipboard", "yes"},
    std::pair{"hardware", "0"},
};

/// Written into a file that is older than `version`.
struct MigratedSetting {
    int version;
    const char* key;
    const char* value;
};

// A file of version 6 receives the entries for 9 and 16, but not those for 4 and 6, since 6 < 6 is
// false.
constexpr std::array kMigratedSettings{
    MigratedSetting{4, "member_remember_login", "1"},
    MigratedSetting{6, "dln", "5"},
    MigratedSetting{6, "dvn", "5"},
    MigratedSetting{6, "dan", "10"},
    MigratedSetting{9, "pasteurl_noautoclipboard", "yes"},
    MigratedSetting{9, "cache/clear_web_cache_flag", "1"},
    MigratedSetting{16, "hardware", "0"},
};

} // namespace

void Database::setUpFile() {
    // One transaction, so that an interrupted start leaves the file as it was.
    exec("BEGIN IMMEDIATE");
    const bool isNew = !acquireConnection().tables().contains("config");
    const int version = isNew ? 0 : configValue("dbversion").toInt();
    if (isNew)
        createSchema();
    if (!currentLocation())
        initDefaultLocation();
    // Must come before migrateFrom, which sets the same flag to "1" in a file older than version
    // 9; the other way round, "0" would overwrite it.
    if (version != kSchemaVersion)
        setConfigValue("cache/clear_web_cache_flag", "0");
    if (configValue("settings_audiotrack_language").isEmpty())
        setConfigValue("settings_audiotrack_language", "Original Audio");
    if (version != 0 && version < kSchemaVersion)
        migrateFrom(version);
    if (!exec("COMMIT"))
        exec("ROLLBACK");
}

void Database::createSchema() {
    for (const char* statement : {kCreateLocation, kCreateConfig, kCreateLoginEmails})
        exec(statement);
    setConfigValue("dbversion", QString::number(kSchemaVersion));
    for (const auto& [key, value] : kInitialSettings)
        setConfigValue(key, value);
}

void Database::migrateFrom(int version) {
    if (version < 5)
        exec(kCreateLoginEmails);
    for (const MigratedSetting& setting : kMigratedSettings) {
        if (version < setting.version)
            setConfigValue(setting.key, setting.value);
    }
    // Keeps the oldest row of a key: of rows 3 and 8 with the same `param`, row 8 is deleted.
    exec("DELETE FROM config WHERE id NOT IN (SELECT MIN(id) FROM config GROUP BY param)");
    setConfigValue("dbversion", QString::number(kSchemaVersion));
}
