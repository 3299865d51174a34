/*
 * Declares a ruler that is told its axis and position from outside, and the function that selects
 * its tick spacing.
 */
#pragma once

#include "results/TimeAxis.h"

#include <QWidget>

struct TickSteps {
    qint64 majorMs;
    qint64 minorMs;
};

TickSteps tickStepsFor(qint64 durationMs);

/// The tick marks above the stems.
class TimelineRulerWidget : public QWidget {
    Q_OBJECT

public:
    explicit TimelineRulerWidget(QWidget* parent);

    // The axis is in this widget's own coordinates.
    void setAxis(const TimeAxis& axis);
    void setPosition(qint64 ms);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TimeAxis m_axis;
    qint64 m_positionMs = 0;
};
