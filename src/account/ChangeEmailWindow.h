#pragma once

#include "account/BaseAuthDialog.h"

namespace Ui {
class ChangeEmailWindow;
}

/// Changes the signed-in account's e-mail address.
class ChangeEmailWindow : public BaseAuthDialog {
    Q_OBJECT

public:
    explicit ChangeEmailWindow(QWidget* parent = nullptr);
    ~ChangeEmailWindow() override;

private:
    bool takeInput() override;
    AccountRequest request() override;
    void onAccepted(const AccountReply& reply) override;
    void retranslateTexts() override;

    std::unique_ptr<Ui::ChangeEmailWindow> ui;
};
