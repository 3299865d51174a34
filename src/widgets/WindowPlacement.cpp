/*
 * Computes centred positions in global coordinates and moves windows there, in one case running
 * the dialog afterwards.
 */
#include "widgets/WindowPlacement.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>

QPoint centeredIn(const QRect& area, const QSize& size) {
    // Something larger than the area overhangs it evenly: a width of 100 in 60 starts 20 to the
    // left.
    return area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
}

void centerOverWidget(const QWidget* host, QWidget* widget) {
    if (!widget)
        return;
    const QRect area = host ? QRect(host->mapToGlobal({}), host->size()) : QGuiApplication::primaryScreen()->geometry();
    widget->move(centeredIn(area, widget->size()));
}

void centerOverWidgetAndExec(const QWidget* host, QDialog* dialog) {
    if (!dialog)
        return;
    centerOverWidget(host, dialog);
    dialog->exec();
}
