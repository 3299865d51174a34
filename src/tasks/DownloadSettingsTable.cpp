/*
 * Describes the settings table in one place, as a tab column and a list that pairs each stem
 * column with its member of StemDownloadSettings. The schema, the binding and the reading are
 * derived from it, so a stem added to the list reaches all three.
 */
#include "tasks/DownloadSettingsTable.h"

#include <QSqlQuery>
#include <QVariant>

#include <array>

namespace {

constexpr TableColumn kTabColumn{"selected_tab", "TEXT DEFAULT 'all'", true};

struct StemColumn {
    const char* name;
    bool StemDownloadSettings::*field;

    constexpr TableColumn column() const { return {name, "INTEGER DEFAULT 1", true}; }
};

constexpr auto kStemColumns = std::to_array<StemColumn>({
    {"ruvid", &StemDownloadSettings::ruvid},
    {"drums", &StemDownloadSettings::drums},
    {"bass", &StemDownloadSettings::bass},
    {"piano", &StemDownloadSettings::piano},
    {"guitar", &StemDownloadSettings::guitar},
    {"other_stem", &StemDownloadSettings::otherStem},
});

// Anything but "mix", in whatever case, becomes "all", so writing and reading both yield one of
// two values.
QString normalizedTab(const QString& tab) {
    return tab.compare("mix", Qt::CaseInsensitive) == 0 ? "mix" : "all";
}

} // namespace

const TableSchema& downloadSettingsTable() {
    static const TableSchema table = [] {
        TableSchema schema{"sonaro_download_settings", "INTEGER PRIMARY KEY NOT NULL CHECK(id = 1)", {kTabColumn}};
        for (const StemColumn& stem : kStemColumns)
            schema.columns.push_back(stem.column());
        return schema;
    }();
    return table;
}

void bindDownloadSettings(QSqlQuery& query, const StemDownloadSettings& settings) {
    // The table's CHECK allows this id alone, which keeps it to a single row.
    query.bindValue(":id", 1);
    query.bindValue(kTabColumn.parameter(), normalizedTab(settings.selectedTab));
    for (const StemColumn& stem : kStemColumns)
        query.bindValue(stem.column().parameter(), settings.*stem.field ? 1 : 0);
}

StemDownloadSettings readDownloadSettingsRow(const QSqlQuery& query) {
    // Blanks around the stored text are dropped first: " MIX " reads as "mix".
    StemDownloadSettings settings{normalizedTab(query.value(kTabColumn.name).toString().trimmed())};
    // A null value converts to 0 and reads as off, although the column's default is 1.
    for (const StemColumn& stem : kStemColumns)
        settings.*stem.field = query.value(stem.name).toInt() != 0;
    return settings;
}
