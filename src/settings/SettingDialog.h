#pragma once

#include "widgets/ugBaseDialog.h"

#include <memory>

class QAbstractButton;

namespace Ui {
class SettingDialog;
}

/// "Settings". Of its three pages the menu offers only the General one.
class SettingDialog : public ugBaseDialog {
    Q_OBJECT

public:
    explicit SettingDialog(QWidget* parent = nullptr);
    ~SettingDialog() override;

    void showGeneralPage();
    void showAccountPage();

public slots:
    /// Every choice has taken effect already, so confirming is closing.
    void onConfirmClicked() { onCancelClicked(); }
    void onCancelClicked();

private:
    void addPage(const QAbstractButton* button, QWidget* page);

    std::unique_ptr<Ui::SettingDialog> ui;
};
