#pragma once

#include <QStringList>

class AudioDealInfo;

/// The names that a worker may give the file of a role, best first. Empty when none of the modes knows the role.
QStringList outputNameAliases(int modelTypes, const QString& role);

/// 4 for the same name, 3 when the alias is its last word, 2 when its first, 1 when anywhere in it, else 0.
/// Both are in lower case.
int outputNameScore(const QString& baseName, const QString& alias);

/// The absolute path of the best match, in the folder or below it, of the first alias that matches anything.
QString findOutputFile(const QString& folder, const QStringList& aliases);

/// Points the record, in memory, at the results of a completed task; any six-stem mode fills the fields of all five.
/// When a result of the mode is missing the record stays as it was and the folder is deleted.
bool applyOutputs(AudioDealInfo* record, int modelType, const QString& folder);
