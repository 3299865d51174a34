#pragma once

#include <QRect>

class QWidget;

/// The top-left corner of a popup under its anchor's right edge; above the anchor where the screen ends too soon.
QPoint popupCorner(const QSize& popup, const QRect& anchor, const QRect& screen);

void placePopupBelow(QWidget* popup, const QWidget* anchor);

/// Makes the widget a frameless, translucent popup that is deleted when it closes.
void makePopup(QWidget* widget);

/// Places and shows the popup. A click on the anchor then closes it without opening the next one.
void showPopupBelow(QWidget* popup, QWidget* anchor);
