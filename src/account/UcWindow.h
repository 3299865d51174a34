#pragma once

#include "widgets/ugBaseDialog.h"

#include <memory>

namespace Ui {
class UcWindow;
}

/// The user centre: the popup under the title bar's account button, which is its parent. It deletes itself after a
/// choice, and when another window becomes active.
class UcWindow : public ugBaseDialog {
    Q_OBJECT

public:
    explicit UcWindow(QWidget* parent = nullptr);
    ~UcWindow() override;

    /// Builds the menu; to be called once.
    void setAccountCenterVisible(bool visible);

public slots:
    void onUpdateContent() { updateStatus(); }

signals:
    void sChangePwd();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void addMenuButton(const QString& text, const char* objectName, void (UcWindow::*action)());
    void updateStatus();
    void releaseAccountButton();
    void onUcClicked();
    void onChangePwdClicked() { emit sChangePwd(); }
    void onLogoutClicked();

    std::unique_ptr<Ui::UcWindow> ui;
};
