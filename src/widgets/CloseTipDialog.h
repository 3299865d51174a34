#pragma once

#include "widgets/ugBaseDialog.h"

#include <memory>

namespace Ui {
class CloseTipDialog;
}

/// Asks whether closing the main window ends the program or leaves it in the tray. Only OK stores the answer.
class CloseTipDialog : public ugBaseDialog {
    Q_OBJECT

public:
    explicit CloseTipDialog(QWidget* parent = nullptr);
    ~CloseTipDialog() override;

    bool isExitChosen() const;

private:
    void onOkBtnClicked();
    void onCloseClicked() { reject(); }

    std::unique_ptr<Ui::CloseTipDialog> ui;
};
