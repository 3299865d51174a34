/*
 * Linear conversion between milliseconds and pixels, where the check for an empty axis comes first
 * because each direction divides by duration or width.
 */
#include "results/TimeAxis.h"

#include <algorithm>

double TimeAxis::xAt(qint64 positionMs) const {
    if (isEmpty())
        return left;
    return left + std::clamp(static_cast<double>(positionMs) / static_cast<double>(durationMs), 0.0, 1.0) * width;
}

qint64 TimeAxis::positionAt(double x) const {
    if (isEmpty())
        return 0;
    return static_cast<qint64>(std::clamp((x - left) / width, 0.0, 1.0) * static_cast<double>(durationMs));
}
