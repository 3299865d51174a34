#pragma once

#include <QString>

#include <vector>

class QSqlDatabase;

struct TableColumn {
    const char* name;
    const char* declaration;
    /// The files of older versions lack the column.
    bool addedLater = false;

    QString parameter() const { return ':' + QString(name); }
};

/// A table with the column `id` and some more, and the statements that follow from that. Only these constants become
/// part of a statement's text; values are bound.
struct TableSchema {
    QString name;
    const char* idDeclaration;
    std::vector<TableColumn> columns;

    QString createStatement() const;

    /// Yields the id, then the columns in their order.
    QString selectStatement() const;

    /// Inserts the columns' parameters, or updates the row with the same key. The key is "id" or one of the columns.
    QString upsertStatement(const QString& key) const;

    void addMissingColumns(const QSqlDatabase& connection) const;
};
