/*
 * Draws a file's peaks and a playhead, and reports presses and drags as positions. Both
 * setAudioFile and showEvent call requestPeaks, so the request goes out as soon as there is a path
 * and the widget is visible. The peaks belong to a shared cache entry and are empty until its
 * build has finished, when a signal triggers the repaint.
 */
#include "results/WaveformWidget.h"

#include "results/WaveformPeakCache.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int kMargin = 10;

/// How far the paint of a line may lie from its column.
constexpr int kPenReach = 2;

} // namespace

WaveformWidget::WaveformWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_StyledBackground);
    setFocusPolicy(Qt::StrongFocus);
}

void WaveformWidget::setAudioFile(const QString& path) {
    const QString key = WaveformPeakCache::keyOf(path);
    if (key == m_cacheKey)
        return;
    // The old entry may live on through other holders or its running build. Its signal would then
    // reach onPeaksFinished while m_entry is null or belongs to another file.
    if (m_entry)
        m_entry->disconnect(this);
    m_entry.reset();
    m_cacheKey = key;
    requestPeaks();
    update();
}

void WaveformWidget::setPosition(qint64 ms) {
    const int before = playheadX();
    m_positionMs = ms;
    // Nothing is repainted while the playhead stays in its pixel column. A move from 100 to 103
    // repaints 8 columns, 98 to 105: the lines that change their colour and the reach of the pen
    // on both sides.
    if (const int after = playheadX(); after != before)
        update(std::min(before, after) - kPenReach, 0, std::abs(after - before) + 2 * kPenReach + 1, height());
}

void WaveformWidget::setDuration(qint64 ms) {
    if (std::exchange(m_durationMs, ms) != ms)
        update();
}

void WaveformWidget::setPlayheadVisible(bool visible) {
    if (std::exchange(m_playheadVisible, visible) != visible)
        update();
}

void WaveformWidget::setWaveColor(const QString& color) {
    m_waveColor = QColor(color);
}

TimeAxis WaveformWidget::axis() const {
    // Uses the same margin as paintEvent, so a click lands on the time drawn there. A width of 500
    // gives an axis from 10 that is 480 wide.
    return {kMargin, std::max(0, width() - 2 * kMargin), m_durationMs};
}

void WaveformWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit positionChanged(static_cast<double>(axis().positionAt(event->x())));
    else
        QWidget::mousePressEvent(event);
}

void WaveformWidget::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton)
        emit positionChanged(static_cast<double>(axis().positionAt(event->x())));
    else
        QWidget::mouseMoveEvent(event);
}

void WaveformWidget::paintEvent(QPaintEvent* event) {
    const QRectF area = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    if (area.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_entry)
        paintPeaks(painter, area, event->rect());
    if (m_playheadVisible && m_durationMs > 0) {
        painter.setPen(QPen(m_waveColor, 2));
        painter.drawLine(QLineF(playheadX(), area.top(), playheadX(), area.bottom()));
    }
    painter.setPen(dimColor());
    painter.drawLine(QLineF(area.left(), area.center().y(), area.right(), area.center().y()));
}

void WaveformWidget::paintPeaks(QPainter& painter, const QRectF& area, const QRect& exposed) const {
    const auto& [minPeaks, maxPeaks] = m_entry->peaks;
    // The first and last peaks lie on the edges, so 1200 peaks have 1199 gaps. The minimum of 1
    // covers an empty or single peak.
    const double step = area.width() / std::max(1, minPeaks.size() - 1);
    // y grows downwards, so peaks are subtracted: with the centre at 50 and a height of 80, a peak
    // of 0.5 lies at 30.
    const auto yOf = [&](double peak) { return area.center().y() - peak * area.height() / 2; };
    const int playhead = playheadX();

    QVector<QLineF> played;
    QVector<QLineF> ahead;
    for (int i = 0; i < minPeaks.size(); ++i) {
        const double x = area.left() + i * step;
        // Skips lines outside the exposed strip, but keeps those just beyond it whose paint
        // reaches in.
        if (x >= exposed.left() - kPenReach && x <= exposed.right() + kPenReach)
            (x <= playhead ? played : ahead).append({x, yOf(maxPeaks[i]), x, yOf(minPeaks[i])});
    }
    painter.setPen(m_waveColor);
    painter.drawLines(played);
    painter.setPen(dimColor());
    painter.drawLines(ahead);
}

void WaveformWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    requestPeaks();
}

void WaveformWidget::requestPeaks() {
    // A hidden widget takes no entry; showEvent tries again.
    if (m_entry || m_cacheKey.isEmpty() || !isVisible())
        return;
    m_entry = WaveformPeakCache::instance().entry(m_cacheKey);
    connect(m_entry.get(), &WaveformPeakEntry::finished, this, &WaveformWidget::onPeaksFinished);
    // A shared entry may have failed earlier, and its signal will not come again. A finished one
    // needs no call, because a repaint follows anyway.
    if (m_entry->state == WaveformPeakEntry::Failed)
        onPeaksFinished();
}

void WaveformWidget::onPeaksFinished() {
    if (m_entry->state == WaveformPeakEntry::Failed)
        qWarning() << "Failed to build waveform for audio file:" << m_cacheKey;
    update();
}

int WaveformWidget::playheadX() const {
    // Without a duration, -1 lies left of every peak, so none counts as played.
    return m_durationMs > 0 ? static_cast<int>(axis().xAt(m_positionMs)) : -1;
}

QColor WaveformWidget::dimColor() const {
    QColor color = m_waveColor;
    color.setAlphaF(0.5);
    return color;
}
