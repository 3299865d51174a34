/*
 * Paints the playhead with its time bubble and turns presses, drags and wheel turns into signals.
 * A seek request does not move the playhead; that happens when setPosition is called. The label
 * sets the bubble's width, and the bubble sets the strip that setPosition repaints, so whatever
 * paintEvent draws for the playhead has to stay inside that strip.
 */
#include "results/TimelinePlayheadOverlay.h"

#include "app/TextLayout.h"
#include "app/TimeText.h"

#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace {

QFont labelFont() {
    return {"Open Sans", 10, QFont::DemiBold};
}

} // namespace

TimelinePlayheadOverlay::TimelinePlayheadOverlay(QWidget* parent) : QWidget(parent) {
    setCursor(Qt::PointingHandCursor);
}

void TimelinePlayheadOverlay::setAxis(const TimeAxis& axis) {
    if (std::exchange(m_axis, axis) != axis)
        update();
}

/// Repaints no more than it must, because everything under the overlay is repainted with it.
void TimelinePlayheadOverlay::setPosition(qint64 ms) {
    if (ms == m_positionMs)
        return;
    // playheadColumn() depends on m_positionMs, so the old strip is marked before the change and
    // the new one after it. Without the first call the old line would stay on the screen.
    update(playheadColumn());
    m_positionMs = ms;
    update(playheadColumn());
}

void TimelinePlayheadOverlay::setRulerTop(int y) {
    if (std::exchange(m_rulerTop, y) != y)
        update();
}

void TimelinePlayheadOverlay::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !m_axis.isEmpty())
        emit seekRequested(positionAtX(event->x()));
    else
        QWidget::mousePressEvent(event);
}

void TimelinePlayheadOverlay::mouseMoveEvent(QMouseEvent* event) {
    if ((event->buttons() & Qt::LeftButton) && !m_axis.isEmpty())
        emit seekRequested(positionAtX(event->x()));
    else
        QWidget::mouseMoveEvent(event);
}

void TimelinePlayheadOverlay::wheelEvent(QWheelEvent* event) {
    emit wheelTurned((event->pixelDelta().isNull() ? event->angleDelta() : event->pixelDelta()).y());
    // An accepted event does not travel on to the parent widget.
    event->accept();
}

void TimelinePlayheadOverlay::paintEvent(QPaintEvent* /*event*/) {
    if (m_axis.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRect box = bubble();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x0B, 0x0A, 0x0F));
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(Qt::white);
    painter.setFont(labelFont());
    painter.drawText(box, Qt::AlignCenter, label());

    // On the middle of a pixel the line stays sharp as it moves.
    const double x = static_cast<int>(m_axis.xAt(m_positionMs)) + 0.5;
    // QRect::bottom() is the last row inside the box: a bubble at y 4 and 20 high ends at 23, so
    // the tip lies at 31.
    const QPointF tip(x, box.bottom() + 8);
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF({tip, tip + QPointF(-6, -8), tip + QPointF(6, -8)}));
    painter.setPen(QColor(255, 255, 255, 190));
    painter.drawLine(tip, QPointF(x, height()));
}

QString TimelinePlayheadOverlay::label() const {
    return formatClockTime(static_cast<int>(m_positionMs / 1000));
}

QRect TimelinePlayheadOverlay::bubble() const {
    const int boxWidth = std::max(38, textWidth(label(), labelFont()) + 12);
    // Centred on the playhead but held inside the widget. For a box 38 wide and a playhead at 32,
    // left is 13; at 10 it would be -9 and becomes 0.
    const int left = qBound(0, qRound(m_axis.xAt(m_positionMs) - boxWidth / 2.0), width() - boxWidth);
    // A ruler top of 28 puts the box on rows 4 to 23, which leaves four free rows above the ruler.
    return {left, std::max(0, m_rulerTop - 24), boxWidth, 20};
}

QRect TimelinePlayheadOverlay::playheadColumn() const {
    // On a scaled screen the bubble's edges spill into the next pixel.
    const QRect box = bubble().adjusted(-2, 0, 2, 0);
    return {box.left(), 0, box.width(), height()};
}
