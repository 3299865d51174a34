#pragma once

#include <QString>
#include <QStringList>

class QWidget;

/// Qt's own file dialogs, where the desktop offers none of its own, opened large enough for the theme's fonts (at Qt's
/// default size the columns of sizes, types and places are cut off) and in the nearest folder that still exists.
QStringList chooseFiles(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);

/// An empty text when the user cancels.
QString chooseFolder(QWidget* parent, const QString& caption, const QString& folder);
