#pragma once

#include <QPixmap>

/// A downward arrow in a ring that fills clockwise from the top. `size` is in logical pixels.
QPixmap progressRingPixmap(int percent, int size, qreal devicePixelRatio = 1.0);
