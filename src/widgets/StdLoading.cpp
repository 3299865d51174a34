/*
 * Animates by repainting: the timer asks for an update every 50 ms, and `paintEvent` draws the
 * current step and moves on to the next. The timer runs only while the spinner is both started and
 * visible, which `start`, `stop` and the show and hide events keep true between them.
 * `resizeEvent` works out the ring of dots in advance, whereas the spokes are measured at each
 * paint.
 */
#include "widgets/StdLoading.h"

#include "app/Theme.h"

#include <QPainter>

#include <cmath>
#include <numbers>

using namespace std::chrono_literals;

namespace {

constexpr int kDots = 8;
constexpr int kSpokes = 12;
constexpr int kDegreesPerSpoke = 360 / kSpokes;

} // namespace

StdLoading::StdLoading(QWidget* parent) : QWidget(parent), m_color(accentColor()) {
    m_timer.setInterval(50ms);
    connect(&m_timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void StdLoading::start() {
    m_started = true;
    // Before the first show only the flag is set, and `showEvent` starts the timer.
    if (isVisible())
        m_timer.start();
}

void StdLoading::stop() {
    m_started = false;
    m_timer.stop();
}

void StdLoading::showEvent(QShowEvent* /*event*/) {
    if (m_started)
        m_timer.start();
}

void StdLoading::hideEvent(QHideEvent* /*event*/) {
    // `m_started` stays set, so the next show resumes the animation.
    m_timer.stop();
}

void StdLoading::resizeEvent(QResizeEvent* /*event*/) {
    const float half = static_cast<float>(std::min(width(), height())) / 2;
    // Dots too large for the widget are scaled to it: at 12 by 12, half is 6, so diameters of 8
    // and 3 become 2 and 1.2.
    if (m_largestDiameter - half >= 1) {
        m_largestDiameter = half / 3;
        m_smallestDiameter = half / 5;
    }
    const float ringRadius = half - m_largestDiameter / 2 - 1;
    // At 40 by 40 with diameters 8 and 3, the radii fall from 4 to 1.5 in seven equal steps.
    const float radiusStep = (m_largestDiameter - m_smallestDiameter) / (kDots - 1) / 2;

    m_ring.clear();
    for (int i = 0; i < kDots; ++i) {
        const double angle = 2 * std::numbers::pi * i / kDots;
        m_ring.append({QPointF(half + ringRadius * std::cos(angle), half + ringRadius * std::sin(angle)),
                       m_largestDiameter / 2 - static_cast<float>(i) * radiusStep});
    }
}

void StdLoading::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_spokeStyle)
        paintSpokes(painter);
    else
        paintDots(painter);
    // 96 is a multiple of both 8 and 12, so neither style jumps when the count wraps.
    m_step = (m_step + 1) % (kDots * kSpokes);
}

void StdLoading::paintDots(QPainter& painter) const {
    painter.setPen(m_color);
    painter.setBrush(m_color);
    for (int i = 0; i < m_ring.size(); ++i) {
        // The centres stay put and the radii travel: at step 1 the largest is at place 1 and the
        // next largest at place 0. Adding `kDots` keeps the index from going negative.
        const float radius = m_ring[(m_step + kDots - i) % kDots].radius;
        painter.drawEllipse(m_ring[i].center, radius, radius);
    }
}

void StdLoading::paintSpokes(QPainter& painter) const {
    const int side = std::min(width(), height());
    // A side of 40 gives an outer radius of 18 and spokes 11 long and 3 thick.
    const int outer = (side - 4) / 2;
    const int length = outer - static_cast<int>(outer * 0.42);
    const int thickness = static_cast<int>(length * (side > 32 ? 0.32 : 0.4));
    const int corner = thickness / 2;

    painter.setPen(Qt::NoPen);
    painter.translate(QRectF(rect()).center());
    painter.rotate(m_step * kDegreesPerSpoke);
    for (int i = 0; i < kSpokes; ++i) {
        QColor faded = m_color;
        faded.setAlphaF(1 - static_cast<double>(i) / kSpokes);
        painter.setBrush(faded);
        painter.drawRoundedRect(QRect(-corner, -outer, thickness, length), corner, corner);
        // Turning back puts each fainter spoke behind the last, as a tail to the clockwise motion.
        painter.rotate(-kDegreesPerSpoke);
    }
}
