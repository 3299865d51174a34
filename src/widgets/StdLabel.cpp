/*
 * Lets QLabel handle the release first, then emits `sClicked`.
 */
#include "widgets/StdLabel.h"

void StdLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    emit sClicked();
}
