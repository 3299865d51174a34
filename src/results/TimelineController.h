#pragma once

#include <QObject>

class DealSongPlayerItemWd;
class QBoxLayout;
class QScrollArea;
class TimelinePlayheadOverlay;
class TimelineRulerWidget;

/// The stems' common time axis: puts a ruler above the track list and a playhead over both, and keeps them in line with
/// the waveforms.
class TimelineController : public QObject {
    Q_OBJECT

public:
    /// `hostLayout` holds the track list. The controller and its widgets belong to that layout's widget.
    TimelineController(QBoxLayout* hostLayout, QScrollArea* trackList);

    /// Without rows the timeline is hidden. The rows must last until the next call.
    void setRows(const QList<DealSongPlayerItemWd*>& rows);
    void update(qint64 durationMs, qint64 positionMs);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void seekRequested(qint64 ms);

private:
    void place();
    void scroll(int wheelDelta);

    QWidget* m_host;
    QScrollArea* m_trackList;
    TimelineRulerWidget* m_ruler;
    TimelinePlayheadOverlay* m_overlay;
    QList<DealSongPlayerItemWd*> m_rows;
    qint64 m_durationMs = 0;
};
