#pragma once

#include <QString>

/// Opens the folder in the desktop's file manager.
void showInExplorer(const QString& path);

/// Opens the address with the desktop's handler for it.
void openUrl(const QString& url);
