/*
 * Turns Return and Enter into a signal and reports focus changes after QLineEdit has handled them.
 */
#include "widgets/StdLineedit.h"

#include <QKeyEvent>

void StdLineedit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepted and not passed on, so QLineEdit emits no `returnPressed`.
        event->accept();
        emit sEnter();
        return;
    }
    // Escape gives up the focus and still goes on to QLineEdit.
    if (event->key() == Qt::Key_Escape)
        clearFocus();
    QLineEdit::keyPressEvent(event);
}

void StdLineedit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit sStdLineeditFocusIn();
}

void StdLineedit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    emit sStdLineeditFocusOut();
}
