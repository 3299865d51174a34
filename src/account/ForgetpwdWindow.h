#pragma once

#include "account/BaseAuthDialog.h"

namespace Ui {
class ForgetpwdWindow;
}

/// Asks the service for a mail that resets the password.
class ForgetpwdWindow : public BaseAuthDialog {
    Q_OBJECT

public:
    explicit ForgetpwdWindow(QWidget* parent = nullptr);
    ~ForgetpwdWindow() override;

    bool m_bToLogin = false; ///< The user left for the login dialog.

private:
    bool takeInput() override;
    AccountRequest request() override;
    void onAccepted(const AccountReply& reply) override;
    void retranslateTexts() override;

    void onLoginEmailEditFocusOut();
    void onToLoginBtn();

    std::unique_ptr<Ui::ForgetpwdWindow> ui;
};
