#pragma once

#include <QString>

/// Whether the trimmed text is one word that begins like a web address.
bool isUrl(const QString& text);

bool isValidEmail(const QString& text);

/// The text with the login taken out of every web address in it ("https://user:secret@host/" becomes
/// "https://host/"), for the log.
QString withoutLogins(QString text);
