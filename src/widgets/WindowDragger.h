#pragma once

#include <QObject>
#include <QPoint>

class QMouseEvent;

/// Lets the user move a frameless window by dragging whatever part of it does not take the mouse itself.
class WindowDragger : public QObject {
    Q_OBJECT

public:
    /// The dragger becomes the window's child.
    explicit WindowDragger(QWidget* window);

    void setCanMove(bool canMove) { m_bCanMove = canMove; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void press(const QMouseEvent& event);
    void drag(const QMouseEvent& event);

    QWidget* m_window;
    bool m_bPressed = false;
    bool m_bCanMove = true;
    QPoint m_dragOffset; ///< From the window's corner to the pointer.
};
