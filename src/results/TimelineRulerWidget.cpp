/*
 * Paints long and short ticks along a time axis and a line at the current position. The duration
 * alone selects the tick spacing, and the setters ask for a repaint only if their value has
 * changed.
 */
#include "results/TimelineRulerWidget.h"

#include <QPainter>

#include <utility>

namespace {

constexpr int kHeight = 26;
constexpr int kAxisTop = 8;

} // namespace

// The limits are inclusive, and each major step is a multiple of its minor step, as the modulo
// test in paintEvent needs. A duration of 60000 gives 61 ticks, 13 of them long.
TickSteps tickStepsFor(qint64 durationMs) {
    if (durationMs <= 15000)
        return {1000, 250};
    if (durationMs <= 60000)
        return {5000, 1000};
    if (durationMs <= 300000)
        return {10000, 2000};
    return {30000, 5000};
}

TimelineRulerWidget::TimelineRulerWidget(QWidget* parent) : QWidget(parent) {
    setFixedHeight(kHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TimelineRulerWidget::setAxis(const TimeAxis& axis) {
    if (std::exchange(m_axis, axis) != axis)
        update();
}

void TimelineRulerWidget::setPosition(qint64 ms) {
    if (std::exchange(m_positionMs, ms) != ms)
        update();
}

void TimelineRulerWidget::paintEvent(QPaintEvent* /*event*/) {
    if (m_axis.isEmpty())
        return;
    QPainter painter(this);
    const auto mark = [&](qint64 ms, int top, int bottom, int alpha) {
        const int x = static_cast<int>(m_axis.xAt(ms));
        painter.setPen(QColor(255, 255, 255, alpha));
        painter.drawLine(x, top, x, bottom);
    };
    const auto [majorMs, minorMs] = tickStepsFor(m_axis.durationMs);
    for (qint64 ms = 0; ms <= m_axis.durationMs; ms += minorMs) {
        const bool major = ms % majorMs == 0;
        mark(ms, kAxisTop, kAxisTop + (major ? 14 : 8), major ? 96 : 48);
    }
    // Drawn last, so that it lies over the ticks.
    mark(m_positionMs, kAxisTop - 2, kHeight, 180);
}
