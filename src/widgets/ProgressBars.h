#pragma once

#include <QProgressBar>

/// Paints every step. Qt skips one of less than a few pixels, and under a shadow effect never makes up for it.
inline void setBarValue(QProgressBar* bar, int value) {
    bar->setValue(value);
    bar->update();
}
