#pragma once

#include <QObject>
#include <QPoint>

#include <optional>

class QMouseEvent;

/// Takes a window's frame away and stands in for it: dragging an edge resizes, dragging the title bar moves, and a
/// double click there maximises or restores. The window manager does the moving, so snapping and tiling work.
class FramelessWindowAgent : public QObject {
    Q_OBJECT

public:
    /// Becomes the window's child. Whatever of the title bar is not a button is the caption.
    FramelessWindowAgent(QWidget* window, QWidget* titleBar);
    ~FramelessWindowAgent() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Each returns whether the widgets must not see the event.
    bool press(const QMouseEvent& event);
    bool move(const QMouseEvent& event);
    bool doubleClick(const QMouseEvent& event);

    Qt::Edges edgesAt(QPoint point) const;
    bool isCaption(QPoint point) const;
    void showResizeCursor(Qt::Edges edges);

    QWidget* m_window;
    QWidget* m_titleBar;
    Qt::Edges m_cursorEdges;
    /// The move begins only once the pointer travels: the window manager would swallow a second click.
    std::optional<QPoint> m_captionPress;
};
