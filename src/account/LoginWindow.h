#pragma once

#include "account/BaseAuthDialog.h"

namespace Ui {
class LoginWindow;
}

/// Signs the user in. The owner reads the two flags after exec() to learn which dialog the user wants next.
class LoginWindow : public BaseAuthDialog {
    Q_OBJECT

public:
    explicit LoginWindow(QWidget* parent = nullptr);
    ~LoginWindow() override;

    void setEmail(const QString& email);

    bool m_bForgetPwd = false;
    bool m_bSignup = false;

private:
    bool takeInput() override;
    AccountRequest request() override;
    void onAccepted(const AccountReply& reply) override;
    void retranslateTexts() override;

    void setUpFields();
    void setUpAccountList();
    void checkEmail();
    bool checkPasswordInput();
    void onLoginForgetBtnClicked();
    void onLoginSignupBtnClicked();
    void onLoginEmailText(const QString& text);
    void onTokenLoginSuccess(bool bSuccess);
    void removeLoginItem(const QModelIndex& index);
    void updateComboArrow();

    std::unique_ptr<Ui::LoginWindow> ui;
};
