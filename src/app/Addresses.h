#pragma once

#include <QString>

/// Whether the trimmed text is one word that begins like a web address.
bool isUrl(const QString& text);

bool isValidEmail(const QString& text);
