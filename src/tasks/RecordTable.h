#pragma once

#include "tasks/TableSchema.h"

class AudioDealInfo;
class QSqlQuery;

/// How a song record lies in the table `sonaro_files`.
const TableSchema& recordTable();

const QString& upsertStatement();
void bindRecordValues(QSqlQuery& query, const AudioDealInfo& record);

const QString& selectAllStatement();
void readRecordRow(const QSqlQuery& query, AudioDealInfo& record);
