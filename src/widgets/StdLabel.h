#pragma once

#include <QLabel>

/// A label that reports a click of any button.
class StdLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void sClicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
