#pragma once

#include <QRect>

class QDialog;
class QWidget;

/// The top-left corner that centres something of that size in the area.
QPoint centeredIn(const QRect& area, const QSize& size);

/// Centres the window on the host, or on the first screen when there is no host.
void centerOverWidget(const QWidget* host, QWidget* widget);

/// Centres the dialog like that and runs it modally.
void centerOverWidgetAndExec(const QWidget* host, QDialog* dialog);
