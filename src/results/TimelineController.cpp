/*
 * Keeps one ruler and one playhead overlay in line with the rows of a scrolling track list. The
 * geometry is worked out in place(), in the host's coordinates. New rows and a new duration call
 * it directly, while moves and resizes seen by the event filter queue it. Seek requests from the
 * overlay are passed on, and its wheel turns move the list's scroll bar.
 */
#include "results/TimelineController.h"

#include "results/DealSongPlayerItemWd.h"
#include "results/TimelinePlayheadOverlay.h"
#include "results/TimelineRulerWidget.h"
#include "results/WaveformWidget.h"

#include <QBoxLayout>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// The room that the overlay has for the time bubble.
constexpr int kAboveRuler = 28;
constexpr int kBesideAxis = 32;

/// Beside the rows the overlay gives way by this much, or it would cover the volume sliders' handles.
constexpr int kSliderClearance = 12;

constexpr int kWheelNotch = 120;

} // namespace

TimelineController::TimelineController(QBoxLayout* hostLayout, QScrollArea* trackList)
    : QObject(hostLayout->parentWidget()),
      m_host(hostLayout->parentWidget()),
      m_trackList(trackList),
      m_ruler(new TimelineRulerWidget(m_host)),
      m_overlay(new TimelinePlayheadOverlay(m_host)) {
    hostLayout->insertWidget(0, m_ruler);
    hostLayout->setSpacing(15);
    connect(m_overlay, &TimelinePlayheadOverlay::seekRequested, this, &TimelineController::seekRequested);
    connect(m_overlay, &TimelinePlayheadOverlay::wheelTurned, this, &TimelineController::scroll);
    m_host->installEventFilter(this);
    m_trackList->widget()->installEventFilter(this);
    setRows({});
}

void TimelineController::setRows(const QList<DealSongPlayerItemWd*>& rows) {
    m_rows = rows;
    m_ruler->setVisible(!rows.isEmpty());
    m_overlay->setVisible(!rows.isEmpty());
    m_overlay->raise();
    if (!rows.isEmpty()) {
        // The first waveform supplies the axis and the last row the overlay's lower end, so a move
        // of either calls for a new placement. Installing the same filter again does not make it
        // run twice.
        rows.first()->multitrackWaveform()->installEventFilter(this);
        rows.last()->installEventFilter(this);
    }
    place();
}

void TimelineController::update(qint64 durationMs, qint64 positionMs) {
    if (std::exchange(m_durationMs, durationMs) != durationMs)
        place();
    m_ruler->setPosition(positionMs);
    m_overlay->setPosition(positionMs);
}

bool TimelineController::eventFilter(QObject* watched, QEvent* event) {
    // Queued, because the layouts have not all done their work yet.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, &TimelineController::place, Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void TimelineController::place() {
    if (m_rows.isEmpty())
        return;
    const WaveformWidget* waveform = m_rows.first()->multitrackWaveform();
    const int left = waveform->mapTo(m_host, QPoint(waveform->axis().left, 0)).x();
    const int width = waveform->axis().width;
    // A ruler at y 40 puts the top at 12; one at y 10 puts it at 0, and the bubble has only those
    // 10 pixels.
    const int top = std::max(0, m_ruler->y() - kAboveRuler);
    const int bottom = m_rows.last()->mapTo(m_host, QPoint(0, m_rows.last()->height())).y();

    // Both widgets get the same stretch in their own coordinates. With left at 100 and the ruler
    // at x 20, its axis starts at 80; the overlay then lies at x 68 and starts its axis at 32.
    m_ruler->setAxis({left - m_ruler->x(), width, m_durationMs});
    m_overlay->setGeometry(left - kBesideAxis, top, width + 2 * kBesideAxis, std::max(0, bottom - top));
    m_overlay->setAxis({kBesideAxis, width, m_durationMs});
    m_overlay->setRulerTop(m_ruler->y() - top);
    const QRect whole = m_overlay->rect();
    // A mask cuts off mouse events as well as paint, so the strip at the left edge leaves the
    // sliders usable.
    m_overlay->setMask(QRegion(whole) - QRect(0, m_trackList->y() - top, kSliderClearance, whole.height()));
}

void TimelineController::scroll(int wheelDelta) {
    QScrollBar* bar = m_trackList->verticalScrollBar();
    const bool isOneNotch = std::abs(wheelDelta) == kWheelNotch;
    // One notch moves three single steps; another delta, such as 7, is taken as pixels.
    // Subtracting makes a positive delta scroll up.
    bar->setValue(bar->value() - (isOneNotch ? wheelDelta / kWheelNotch * bar->singleStep() * 3 : wheelDelta));
}
