#include "account/ForgetpwdWindow.h"

#include "ui_ForgetpwdWindow.h"

ForgetpwdWindow::ForgetpwdWindow(QWidget* parent)
    : BaseAuthDialog(parent), ui(std::make_unique<Ui::ForgetpwdWindow>()) {
    ui->setupUi(this);
    initDialog({ui->centreWd, ui->closeBtn, ui->sendMailBtn, ui->forgetEmailLabel, Retry::Delayed});

    addField(ui->forgetEmailEdit, ui->forgetEmailLabel, [this] { onLoginEmailEditFocusOut(); });
    connect(ui->signupToLoginBtn, &QPushButton::clicked, this, &ForgetpwdWindow::onToLoginBtn);
}

ForgetpwdWindow::~ForgetpwdWindow() = default;

void ForgetpwdWindow::retranslateTexts() {
    ui->retranslateUi(this);
}

void ForgetpwdWindow::onLoginEmailEditFocusOut() {
    if (checkEmailFilled(unquotedTextOf(ui->forgetEmailEdit), ui->forgetEmailLabel))
        sendEmailCheck(AccountRequests::checkForgottenEmail(ui->forgetEmailEdit->text()), ui->forgetEmailLabel);
}

void ForgetpwdWindow::onToLoginBtn() {
    m_bToLogin = true;
    reject();
}

bool ForgetpwdWindow::takeInput() {
    m_email = unquotedTextOf(ui->forgetEmailEdit);
    return checkEmailFilled(m_email, ui->forgetEmailLabel);
}

AccountRequest ForgetpwdWindow::request() {
    return AccountRequests::resetMail(m_email);
}

void ForgetpwdWindow::onAccepted(const AccountReply& /*reply*/) {
    showSuccess(tr("Please check your inbox/spam to reset password."), kLongToastMs);
}
