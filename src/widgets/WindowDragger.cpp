/*
 * Follows the window's own mouse events and moves it so that the grabbed point stays under the
 * pointer: a left press stores the offset, moves apply it, a release ends the drag.
 */
#include "widgets/WindowDragger.h"

#include <QMouseEvent>
#include <QWidget>

WindowDragger::WindowDragger(QWidget* window) : QObject(window), m_window(window) {
    window->installEventFilter(this);
}

bool WindowDragger::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress)
        press(*static_cast<QMouseEvent*>(event));
    else if (event->type() == QEvent::MouseMove && m_bPressed)
        drag(*static_cast<QMouseEvent*>(event));
    else if (event->type() == QEvent::MouseButtonRelease)
        m_bPressed = false;
    // The events are only watched; returning true would keep them from the window.
    return false;
}

void WindowDragger::press(const QMouseEvent& event) {
    if (m_bPressed || m_window->isMaximized() || event.button() != Qt::LeftButton)
        return;
    m_bPressed = true;
    m_dragOffset = event.globalPos() - m_window->pos();
}

void WindowDragger::drag(const QMouseEvent& event) {
    // While moving is off, the offset keeps up with the pointer, so switching it on in mid-drag
    // causes no jump.
    if (m_bCanMove)
        m_window->move(event.globalPos() - m_dragOffset);
    else
        m_dragOffset = event.globalPos() - m_window->pos();
}
