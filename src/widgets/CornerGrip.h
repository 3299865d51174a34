#pragma once

#include <QIcon>
#include <QWidget>

/// A grip that resizes another widget, within that widget's limits.
class CornerGrip : public QWidget {
    Q_OBJECT

public:
    /// Without a target it resizes its parent.
    explicit CornerGrip(QWidget* parent, QWidget* target = nullptr);

signals:
    void resizeStarted();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_target;
    QIcon m_picture{":/image/model/grip_right.png"};
    bool m_pressing = false;
    QPoint m_pressPoint; ///< Global.
    QSize m_startSize;
};
