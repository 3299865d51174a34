#pragma once

#include "results/TimeAxis.h"

#include <QWidget>

#include <memory>

class WaveformPeakEntry;

/// A file's waveform, brighter where it has been played. It asks for its peaks only once it is shown.
class WaveformWidget : public QWidget {
    Q_OBJECT

public:
    explicit WaveformWidget(QWidget* parent = nullptr);

    void setAudioFile(const QString& path);
    void setPosition(qint64 ms);
    void setDuration(qint64 ms);
    void setPlayheadVisible(bool visible);
    void setWaveColor(const QString& color);

    TimeAxis axis() const;

signals:
    /// A press or a drag, in milliseconds. The playhead stays until setPosition moves it.
    void positionChanged(double position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    /// Not a press: it may be the second half of the click that opened the page.
    void mouseDoubleClickEvent(QMouseEvent* /*event*/) override {}
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void requestPeaks();
    void onPeaksFinished();
    void paintPeaks(QPainter& painter, const QRectF& area, const QRect& exposed) const;
    int playheadX() const;
    QColor dimColor() const;

    QString m_cacheKey;
    std::shared_ptr<const WaveformPeakEntry> m_entry;
    qint64 m_positionMs = 0;
    qint64 m_durationMs = 0;
    bool m_playheadVisible = true;
    QColor m_waveColor;
};
