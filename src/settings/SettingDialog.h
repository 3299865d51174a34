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

private:
    void addPage(const QAbstractButton* button, QWidget* page);
    void onCancelClicked();

    std::unique_ptr<Ui::SettingDialog> ui;
};
