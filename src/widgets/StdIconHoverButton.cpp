/*
 * Chooses the icon anew when the pointer enters or leaves and when the checked state changes, so a
 * newly set pixmap appears at the next of these events.
 */
#include "widgets/StdIconHoverButton.h"

StdIconHoverButton::StdIconHoverButton(QWidget* parent) : QPushButton(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    connect(this, &QPushButton::toggled, this, &StdIconHoverButton::onToggled);
}

void StdIconHoverButton::enterEvent(QEvent* event) {
    setIcon(isChecked() ? m_checkedHover : m_hover);
    QPushButton::enterEvent(event);
}

void StdIconHoverButton::leaveEvent(QEvent* event) {
    setIcon(isChecked() ? m_checked : m_normal);
    QPushButton::leaveEvent(event);
}

void StdIconHoverButton::onToggled() {
    // Toggled off, the button shows the normal icon until the pointer enters again.
    setIcon(isChecked() ? m_checkedHover : m_normal);
}
