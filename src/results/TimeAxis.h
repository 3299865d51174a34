#pragma once

#include <QtGlobal>

/// A song's length laid along a stretch of pixels. Whatever lies beyond an end counts as that end.
struct TimeAxis {
    int left = 0;
    int width = 0;
    qint64 durationMs = 0;

    bool isEmpty() const { return width < 1 || durationMs < 1; }
    double xAt(qint64 positionMs) const;
    qint64 positionAt(double x) const;

    bool operator==(const TimeAxis&) const = default;
};
