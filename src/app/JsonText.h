#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

/// Empty for anything that is not a JSON object.
QJsonObject parseJsonObject(const QString& text);

/// 0, with the object in `out`; or -1, with `out` untouched. The text ends at its first NUL.
int parseJsonObjectStrict(const QString& text, QJsonObject& out);

/// Empty for anything that is not a JSON array.
QJsonArray parseJsonArray(const QString& text);

/// Compact.
QString jsonArrayToText(const QJsonArray& array);

/// Indented.
QString jsonObjectToText(const QJsonObject& object);
QString jsonObjectToString(const QJsonObject& object);

/// Empty unless the text is an object with members.
QString prettyJsonText(const QString& text);

QString textToBase64(const QString& text);
QString textFromBase64(const QString& base64);
