#pragma once

#include "tasks/StemDownloadSettings.h"
#include "tasks/TableSchema.h"

class QSqlQuery;

/// How the export chooser's state lies in the single row of the table `sonaro_download_settings`.
const TableSchema& downloadSettingsTable();

void bindDownloadSettings(QSqlQuery& query, const StemDownloadSettings& settings);
StemDownloadSettings readDownloadSettingsRow(const QSqlQuery& query);
