#pragma once

#include "results/TimeAxis.h"

#include <QWidget>

/// Lies over the ruler and the stems. Draws their one playhead, from its time bubble down to its own bottom edge.
class TimelinePlayheadOverlay : public QWidget {
    Q_OBJECT

public:
    explicit TimelinePlayheadOverlay(QWidget* parent);

    void setAxis(const TimeAxis& axis);
    void setPosition(qint64 ms);
    void setRulerTop(int y);
    qint64 positionAtX(int x) const { return m_axis.positionAt(x); }

signals:
    void seekRequested(qint64 ms);

    /// In pixels where the device reports them, else in eighths of a degree.
    void wheelTurned(int delta);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    /// Not a press: it may be the second half of the click that opened the page.
    void mouseDoubleClickEvent(QMouseEvent* /*event*/) override {}
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString label() const;
    QRect bubble() const;
    QRect playheadColumn() const;

    TimeAxis m_axis;
    qint64 m_positionMs = 0;
    int m_rulerTop = 0;
};
