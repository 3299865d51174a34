/*
 * Converts between text and Qt's JSON and Base64 forms, with UTF-8 as the byte form of the text. A
 * parse that fails leaves a null document, whose object or array is empty.
 */
#include "app/JsonText.h"

#include <QJsonDocument>

QJsonObject parseJsonObject(const QString& text) {
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

int parseJsonObjectStrict(const QString& text, QJsonObject& out) {
    // Without a NUL, indexOf gives -1, and left(-1) keeps the whole text.
    const QJsonDocument document = QJsonDocument::fromJson(text.left(text.indexOf(QChar::Null)).toUtf8());
    if (!document.isObject())
        return -1;
    out = document.object();
    return 0;
}

QJsonArray parseJsonArray(const QString& text) {
    return QJsonDocument::fromJson(text.toUtf8()).array();
}

QString jsonArrayToText(const QJsonArray& array) {
    return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}

QString jsonObjectToText(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson());
}

QString jsonObjectToString(const QJsonObject& object) {
    return jsonObjectToText(object);
}

QString prettyJsonText(const QString& text) {
    const QJsonObject object = parseJsonObject(text);
    // Text that fails to parse and an object without members both come out of parseJsonObject
    // empty, so neither is formatted.
    return object.isEmpty() ? QString() : jsonObjectToText(object);
}

QString textToBase64(const QString& text) {
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString textFromBase64(const QString& base64) {
    return QString::fromUtf8(QByteArray::fromBase64(base64.toUtf8()));
}
