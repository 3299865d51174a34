/*
 * Filters the mouse events of the native window and turns them into system resizes, system moves
 * and changes between maximised and normal. The filter sits on the widget first and moves on to
 * its QWindow when the widget is shown. A press near an edge starts a resize at once, while a
 * press on the caption is only remembered until the pointer has travelled far enough. Hovering
 * changes the application's override cursor, and the edges it was last set for are kept so that it
 * can be taken back.
 */
#include "mainwindow/FramelessWindowAgent.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QWindow>

namespace {

constexpr int kEdgeWidth = 6;
/// How far along an edge its corners reach.
constexpr int kCornerLength = 16;
constexpr int kMoveThreshold = 3;

// Two flags are set near a corner. With a distance of 6 in a window 800 wide, x from 0 to 5 is
// left and x from 794 on is right.
Qt::Edges edgesWithin(int distance, QPoint point, QSize size) {
    Qt::Edges edges;
    edges.setFlag(Qt::LeftEdge, point.x() < distance);
    edges.setFlag(Qt::TopEdge, point.y() < distance);
    edges.setFlag(Qt::RightEdge, point.x() >= size.width() - distance);
    edges.setFlag(Qt::BottomEdge, point.y() >= size.height() - distance);
    return edges;
}

// Expects at least one edge. For a corner, left and top agree at the top left (both set) and at
// the bottom right (neither set), which share one diagonal; the other two corners share the other.
Qt::CursorShape resizeCursor(Qt::Edges edges) {
    if (!(edges & (Qt::TopEdge | Qt::BottomEdge)))
        return Qt::SizeHorCursor;
    if (!(edges & (Qt::LeftEdge | Qt::RightEdge)))
        return Qt::SizeVerCursor;
    return edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
}

} // namespace

FramelessWindowAgent::FramelessWindowAgent(QWidget* window, QWidget* titleBar)
    : QObject(window), m_window(window), m_titleBar(titleBar) {
    window->setWindowFlag(Qt::FramelessWindowHint);
    window->installEventFilter(this);
}

FramelessWindowAgent::~FramelessWindowAgent() {
    // The override cursor belongs to the application and would outlast this object.
    showResizeCursor({});
}

// The native window sees the mouse before any widget does, also where no widget tracks it.
bool FramelessWindowAgent::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window) {
        // The QWindow need not exist before the widget is shown. Installing the filter again on a
        // later show does not make it run twice.
        if (event->type() == QEvent::Show)
            m_window->windowHandle()->installEventFilter(this);
        return false;
    }
    // Comes before the popup check, so that the resize cursor also goes while a popup is open.
    if (event->type() == QEvent::Leave || event->type() == QEvent::WindowBlocked)
        showResizeCursor({});
    if (QApplication::activePopupWidget())
        return false;

    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return press(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove:
        return move(*static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonDblClick:
        return doubleClick(*static_cast<QMouseEvent*>(event));
    default:
        return false;
    }
}

bool FramelessWindowAgent::press(const QMouseEvent& event) {
    m_captionPress.reset();
    if (event.button() != Qt::LeftButton)
        return false;
    // A resize that the platform refuses returns false, and the press then reaches the widgets as
    // usual.
    if (const Qt::Edges edges = edgesAt(event.pos()))
        return m_window->windowHandle()->startSystemResize(edges);
    if (isCaption(event.pos()))
        m_captionPress = event.pos();
    return m_captionPress.has_value();
}

bool FramelessWindowAgent::move(const QMouseEvent& event) {
    if (event.buttons() == Qt::NoButton) {
        showResizeCursor(edgesAt(event.pos()));
        return false;
    }
    // The distance is the sum of both axes: 2 pixels across and 1 down make 3 and start the move.
    if (!m_captionPress || (event.pos() - *m_captionPress).manhattanLength() < kMoveThreshold)
        return false;
    // Forgotten first, so that one press asks for at most one move.
    m_captionPress.reset();
    return m_window->windowHandle()->startSystemMove();
}

bool FramelessWindowAgent::doubleClick(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton || !isCaption(event.pos()))
        return false;
    // Otherwise a slight motion with the button still down would start to move the window that has
    // just changed its size.
    m_captionPress.reset();
    // Flips the maximised flag alone and keeps the other states.
    m_window->setWindowState(m_window->windowState() ^ Qt::WindowMaximized);
    return true;
}

// The narrow band decides whether the point is on an edge at all, the wide one which edges it
// takes. At (10, 2) only the top is within 6 pixels, but within 16 the left is too, so the top
// left corner is dragged. A maximised or full-screen window has no edges to drag.
Qt::Edges FramelessWindowAgent::edgesAt(QPoint point) const {
    if (m_window->isMaximized() || m_window->isFullScreen() || !edgesWithin(kEdgeWidth, point, m_window->size()))
        return {};
    return edgesWithin(kCornerLength, point, m_window->size());
}

bool FramelessWindowAgent::isCaption(QPoint point) const {
    const QWidget* widget = m_window->childAt(point);
    return widget && m_titleBar->isAncestorOf(widget) && !qobject_cast<const QAbstractButton*>(widget);
}

// Override cursors form a stack. At most one of them is ours, so the old one is popped before
// another is pushed, and a call with unchanged edges does nothing.
void FramelessWindowAgent::showResizeCursor(Qt::Edges edges) {
    if (edges == m_cursorEdges)
        return;
    if (m_cursorEdges)
        QGuiApplication::restoreOverrideCursor();
    if (edges)
        QGuiApplication::setOverrideCursor(resizeCursor(edges));
    m_cursorEdges = edges;
}
