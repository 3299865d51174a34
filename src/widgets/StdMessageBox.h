/*
 * Wraps a question form in a dialog that can be built and set up by hand or run in one call.
 */
#pragma once

#include "widgets/ugBaseDialog.h"

#include <memory>

namespace Ui {
class StdMessageBox;
}

/// A question on a light card. Only the theme-coloured button accepts.
class StdMessageBox : public ugBaseDialog {
    Q_OBJECT

public:
    explicit StdMessageBox(QWidget* parent = nullptr);
    ~StdMessageBox() override;

    void setMsgText(const QString& text);
    void setOkBtnText(const QString& text);
    void setCancelBtnText(const QString& text);

    // Blocks until the box is closed, and returns true only if it was accepted.
    static bool execAsk(const QString& message, const QString& okText, const QString& cancelText, QWidget* parent);

private:
    std::unique_ptr<Ui::StdMessageBox> ui;
};
