#pragma once

#include "account/BaseAuthDialog.h"

namespace Ui {
class SignupWindow;
}

/// Creates an account and signs it in.
class SignupWindow : public BaseAuthDialog {
    Q_OBJECT

public:
    explicit SignupWindow(QWidget* parent = nullptr);
    ~SignupWindow() override;

    /// Of the last registration that was sent; empty before the first.
    QString email() const { return m_email; }

    bool m_bToLogin = false; ///< The user left for the login dialog.

private:
    bool takeInput() override;
    AccountRequest request() override;
    void onAccepted(const AccountReply& reply) override;
    void retranslateTexts() override;
    void onReply(const AccountReply& reply) override;

    void onToLoginBtnClicked();
    bool checkEmail();
    bool checkPasswordField();
    bool checkName();

    std::unique_ptr<Ui::SignupWindow> ui;
    QString m_userName;
};
