#pragma once

#include <QLineEdit>

/// A line edit that reports focus changes and clicks before it handles them.
class FocusLineEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    void sFocus();
    void sUnfocus();
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
