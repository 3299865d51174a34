/*
 * Each override emits its signal before the base call, so directly connected slots run before
 * QLineEdit reacts.
 */
#include "widgets/FocusLineEdit.h"

void FocusLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    emit clicked();
    QLineEdit::mouseReleaseEvent(event);
}

void FocusLineEdit::focusInEvent(QFocusEvent* event) {
    emit sFocus();
    QLineEdit::focusInEvent(event);
}

void FocusLineEdit::focusOutEvent(QFocusEvent* event) {
    emit sUnfocus();
    QLineEdit::focusOutEvent(event);
}
