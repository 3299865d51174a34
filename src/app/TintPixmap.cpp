/*
 * Fills a blank pixmap with the colour, then cuts it to the source's shape.
 */
#include "app/TintPixmap.h"

#include <QPainter>

QPixmap tintPixmap(const QPixmap& source, const QColor& color) {
    if (source.isNull())
        return {};
    QPixmap tinted(source.size());
    tinted.setDevicePixelRatio(source.devicePixelRatio());
    tinted.fill(Qt::transparent);

    QPainter painter(&tinted);
    painter.fillRect(tinted.rect(), color);
    // Scales the colour already painted by the source's alpha, so soft edges stay soft.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.drawPixmap(0, 0, source);
    painter.end();
    return tinted;
}
