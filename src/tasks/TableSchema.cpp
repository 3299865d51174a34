/*
 * Builds the SQL text for a table from its name and column list, and adds columns that an existing
 * table lacks. The statement builders only return strings, while addMissingColumns queries and
 * alters the table through the given connection, so the table must exist by then.
 */
#include "tasks/TableSchema.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QStringList columnNames(const TableSchema& table) {
    QStringList names;
    for (const TableColumn& column : table.columns)
        names << column.name;
    return names;
}

// SQLite matches column names without regard to case, so this must too: adding "Title" beside
// "title" would fail as a duplicate.
bool hasColumn(const QSqlDatabase& connection, const QString& table, const QString& column) {
    QSqlQuery query(QString("PRAGMA table_info(%1)").arg(table), connection);
    while (query.next()) {
        if (query.value(1).toString().compare(column, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// A failed ALTER is only logged, and the columns after it are still tried.
void ensureColumn(const QSqlDatabase& connection, const QString& table, const TableColumn& column) {
    if (hasColumn(connection, table, column.name))
        return;
    QSqlQuery query(connection);
    if (!query.exec(QString("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, column.name, column.declaration)))
        qWarning() << "Failed to add column" << column.name << ":" << query.lastError().text();
}

} // namespace

QString TableSchema::createStatement() const {
    QStringList declarations{QString("id ") + idDeclaration};
    for (const TableColumn& column : columns)
        declarations << QString(column.name) + ' ' + column.declaration;
    return QString("CREATE TABLE IF NOT EXISTS %1 (%2);").arg(name, declarations.join(','));
}

QString TableSchema::selectStatement() const {
    return QString("SELECT id, %1 FROM %2").arg(columnNames(*this).join(", "), name);
}

// With columns path and title and the key "path", this inserts both and on a conflict sets only
// title=excluded.title. SQLite accepts the ON CONFLICT clause only if the key is unique or the
// primary key.
QString TableSchema::upsertStatement(const QString& key) const {
    QStringList inserted = columnNames(*this);
    QStringList updates;
    for (const QString& column : qAsConst(inserted)) {
        if (column != key)
            updates << column + "=excluded." + column;
    }
    // "id" is not among the columns, so as a key it has to be put in here to be bound.
    if (!inserted.contains(key))
        inserted.prepend(key);
    return QString("INSERT INTO %1 (%2) VALUES (:%3) ON CONFLICT(%4) DO UPDATE SET %5")
        .arg(name, inserted.join(", "), inserted.join(", :"), key, updates.join(", "));
}

void TableSchema::addMissingColumns(const QSqlDatabase& connection) const {
    for (const TableColumn& column : columns) {
        if (column.addedLater)
            ensureColumn(connection, name, column);
    }
}
