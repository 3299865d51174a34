/*
 * Maps a song record to its database row through one list of columns, each paired with the member
 * that holds its value. The schema, the binding of values and the reading of rows all walk this
 * list, so a new column needs one new row here and cannot be forgotten in one of them. The id
 * stands outside the list: it is the table's key, is not bound on writing and is read separately.
 */
#include "tasks/RecordTable.h"

#include "tasks/AudioDealInfo.h"

#include <QSqlQuery>
#include <QVariant>

#include <array>
#include <variant>

namespace {

using Record = AudioDealInfo;

// Pairs a column with its member. The variant lists the member types a record may store; a member
// of another type needs an alternative here.
struct RecordColumn {
    TableColumn column;
    std::variant<QString Record::*, qint64 Record::*, quint32 Record::*> field;
};

constexpr const char* kText = "TEXT";
constexpr const char* kNumber = "INTEGER DEFAULT 0";
constexpr bool kAddedLater = true;

/// Every column but the id, in the table's order.
constexpr auto kRecordColumns = std::to_array<RecordColumn>({
    {{"title", kText}, &Record::title},
    {{"duration", kText}, &Record::duration},
    {{"file_path", "TEXT UNIQUE"}, &Record::file_path},
    {{"cover", "TEXT DEFAULT ''", kAddedLater}, &Record::cover},
    {{"task_flags", kNumber}, &Record::task_flags},
    {{"ruvid_path", kText}, &Record::ruvid_path},
    {{"instrumental_path", kText}, &Record::instrumental_path},
    {{"stem_ruvid_path", kText}, &Record::stem_ruvid_path},
    {{"stem_drums_path", kText}, &Record::stem_drums_path},
    {{"stem_bass_path", kText}, &Record::stem_bass_path},
    {{"stem_piano_path", kText}, &Record::stem_piano_path},
    {{"stem_guitar_path", kText}, &Record::stem_guitar_path},
    {{"stem_other_path", kText}, &Record::stem_other_path},
    {{"drum_path", kText}, &Record::drum_path},
    {{"no_drum_path", kText}, &Record::no_drum_path},
    {{"bass_path", kText}, &Record::bass_path},
    {{"no_bass_path", kText}, &Record::no_bass_path},
    {{"piano_path", kText}, &Record::piano_path},
    {{"no_piano_path", kText}, &Record::no_piano_path},
    {{"guitar_path", kText}, &Record::guitar_path},
    {{"no_guitar_path", kText}, &Record::no_guitar_path},
    {{"lead_ruvid_path", kText}, &Record::lead_ruvid_path},
    {{"lb_instrumental_path", kText}, &Record::lb_instrumental_path},
    {{"cleaned_path", kText}, &Record::cleaned_path},
    {{"no_echo_reverb_path", kText}, &Record::no_echo_reverb_path},
    {{"echo_reverb_path", kText}, &Record::echo_reverb_path},
    {{"ruvid_order", kNumber, kAddedLater}, &Record::ruvid_order},
    {{"stem_order", kNumber, kAddedLater}, &Record::stem_order},
    {{"drum_order", kNumber, kAddedLater}, &Record::drum_order},
    {{"bass_order", kNumber, kAddedLater}, &Record::bass_order},
    {{"piano_order", kNumber, kAddedLater}, &Record::piano_order},
    {{"guitar_order", kNumber, kAddedLater}, &Record::guitar_order},
    {{"lead_back_order", kNumber, kAddedLater}, &Record::lead_back_order},
    {{"noise_order", kNumber, kAddedLater}, &Record::noise_order},
    {{"echo_reverb_order", kNumber, kAddedLater}, &Record::echo_reverb_order},
    {{"addplay", kNumber}, &Record::addplay},
    {{"need_feedback", kNumber, kAddedLater}, &Record::need_feedback},
});

// Deduces the type to convert to from the field, so the visitor needs no case per type. A NULL in
// the database becomes an empty text or 0.
template <class Value> void assign(Value& field, const QVariant& value) {
    field = value.value<Value>();
}

} // namespace

const TableSchema& recordTable() {
    static const TableSchema table = [] {
        TableSchema schema{"sonaro_files", "INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL"};
        // Keeps the order of the list, which `readRecordRow` counts on.
        for (const auto& [column, field] : kRecordColumns)
            schema.columns.push_back(column);
        return schema;
    }();
    return table;
}

const QString& upsertStatement() {
    // `file_path` is the key of the upsert and is declared UNIQUE in the table: a song is
    // recognised by its path, not by its id.
    static const QString statement = recordTable().upsertStatement("file_path");
    return statement;
}

const QString& selectAllStatement() {
    // Ascending ids put the rows in the order in which they were first inserted.
    static const QString statement = recordTable().selectStatement() + " ORDER BY id ASC";
    return statement;
}

void bindRecordValues(QSqlQuery& query, const AudioDealInfo& record) {
    // Values are bound by parameter name, so the order of the list does not matter here, unlike in
    // `readRecordRow`. The query must have been prepared with a statement that uses these
    // parameters.
    for (const auto& [column, field] : kRecordColumns)
        query.bindValue(column.parameter(), std::visit([&](auto member) { return QVariant(record.*member); }, field));
}

void readRecordRow(const QSqlQuery& query, AudioDealInfo& record) {
    // Reads by position: the id at 0, the title at 1, the duration at 2 and so on down the list.
    // The query must stand on a row and must select the columns in this order, as
    // `selectAllStatement` is there to do.
    int position = 0;
    record.id = query.value(position).toInt();
    // The increment comes before the read, which skips the id. Each column must advance it exactly
    // once, or all later fields would shift.
    for (const auto& [column, field] : kRecordColumns)
        std::visit([&](auto member) { assign(record.*member, query.value(++position)); }, field);
}
