#pragma once

#include <QRect>

class QWidget;

/// The top-left corner that centres something of that size in the area.
QPoint centeredIn(const QRect& area, const QSize& size);

/// Centres the window on the host, or on the first screen when there is no host.
void centerOverWidget(const QWidget* host, QWidget* widget);
