#include "widgets/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QPoint centeredIn(const QRect& area, const QSize& size) {
    return area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
}

void centerOverWidget(const QWidget* host, QWidget* widget) {
    if (!widget)
        return;
    const QRect area = host ? QRect(host->mapToGlobal({}), host->size()) : QGuiApplication::primaryScreen()->geometry();
    widget->move(centeredIn(area, widget->size()));
}
