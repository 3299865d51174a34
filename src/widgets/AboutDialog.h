#pragma once

#include "widgets/ugBaseDialog.h"

#include <memory>

namespace Ui {
class AboutDialog;
}

class AboutDialog : public ugBaseDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

    /// Whether the dialog was left through "Check for Updates".
    bool isCheckUpdateRequested() const { return m_checkUpdateRequested; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void showLearnMoreLine();
    void onCloseClicked() { close(); }
    void onLearnMoreClicked();
    void onCheckUpdateBtnClicked();

    std::unique_ptr<Ui::AboutDialog> ui;
    bool m_checkUpdateRequested = false;
};
