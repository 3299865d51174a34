#include "models/ProgressRing.h"

#include "app/Theme.h"

#include <QPainter>

#include <algorithm>

namespace {

// QPainter counts angles in sixteenths of a degree, anticlockwise.
constexpr int kTwelveOClock = 90 * 16;
constexpr int kClockwiseTurn = -360 * 16;

} // namespace

QPixmap progressRingPixmap(int percent, int size, qreal devicePixelRatio) {
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size, size); // From here on, lengths are shares of the size.

    constexpr qreal kStroke = 0.12;
    const auto usePen = [&painter](QColor colour, int alpha) {
        colour.setAlpha(alpha);
        painter.setPen(QPen(colour, kStroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    };

    const QRectF ring = QRectF(0, 0, 1, 1) - (QMarginsF() + 0.8 * kStroke);
    usePen(Qt::white, 60);
    painter.drawEllipse(ring);
    usePen(themeValueOr("COLOR_LINEARGRADIENT_BUTTON_START", "#08D998"), 220);
    painter.drawArc(ring, kTwelveOClock, kClockwiseTurn * std::clamp(percent, 0, 100) / 100);

    const QPointF tip(0.5, 0.68);
    usePen(Qt::white, 230);
    for (const QPointF end : {QPointF(0.5, 0.32), QPointF(0.34, 0.54), QPointF(0.66, 0.54)})
        painter.drawLine(tip, end);
    return pixmap;
}
