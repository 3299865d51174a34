/*
 * Draws a menu as a rounded dark panel and places it under an anchor, inside its parent's window.
 * popupBelow needs a parent and an anchor in screen coordinates.
 */
#include "mainwindow/RoundedMenu.h"

#include <QPainter>

#include <algorithm>

void makeMenuTranslucent(QMenu& menu) {
    menu.setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    menu.setAttribute(Qt::WA_TranslucentBackground);
}

RoundedMenu::RoundedMenu(QWidget* parent) : QMenu(parent) {
    makeMenuTranslucent(*this);
    setAttribute(Qt::WA_StyledBackground);
    setMinimumWidth(128);
}

void RoundedMenu::popupBelow(const QRect& anchor) {
    ensurePolished();
    const QSize size = sizeHint();
    const QRect bounds = parentWidget()->window()->frameGeometry().adjusted(8, 8, -8, -8);
    // The right edges line up: an anchor ending at 1023 puts a menu 128 wide at 896.
    const int x = std::min(anchor.right(), bounds.right()) - size.width() + 1;
    const int y = std::min(anchor.bottom() + 4, bounds.bottom() - size.height() + 1);
    // The left and top bounds are applied last, so they win when the menu is larger than the
    // window.
    popup({std::max(x, bounds.left()), std::max(y, bounds.top())});
}

void RoundedMenu::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0x48484B));
    painter.setBrush(QColor(0x3A3A3F));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    // The base class opens its own painter on the menu, and only one may be active.
    painter.end();
    QMenu::paintEvent(event);
}
