#pragma once

#include <QJsonObject>
#include <QString>

/// Names this build's edition resources, style sheet, images and translations.
inline constexpr char kEditionKey[] = "sonaro";

// Both objects are written during start-up, before a second thread exists, and only read afterwards.

/// Read through AppInfo.
QJsonObject& editionInfo();

/// Read through AppUrl. The remote client configuration replaces it as a whole.
QJsonObject& editionUrls();

/// Registers the embedded resources and the skin file and reads the edition's two files. False when one is missing.
bool loadEditionConfig();

QString capitalizedAppName();
