#pragma once

#include <QLineEdit>

/// The line edit of the account forms. Return and Enter become `sEnter` and reach no default button.
class StdLineedit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    void sStdLineeditFocusIn();
    void sStdLineeditFocusOut();
    void sEnter();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
