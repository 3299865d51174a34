#pragma once

#include "account/BaseAuthDialog.h"

namespace Ui {
class ChangePasswordWindow;
}

/// Changes the signed-in account's password and logs in again with it.
class ChangePasswordWindow : public BaseAuthDialog {
    Q_OBJECT

public:
    explicit ChangePasswordWindow(QWidget* parent = nullptr);
    ~ChangePasswordWindow() override;

private:
    bool takeInput() override;
    AccountRequest request() override;
    void onAccepted(const AccountReply& reply) override;
    void retranslateTexts() override;

    std::unique_ptr<Ui::ChangePasswordWindow> ui;
    QString m_newPassword;
};
