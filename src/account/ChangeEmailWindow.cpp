#include "account/ChangeEmailWindow.h"

#include "ui_ChangeEmailWindow.h"

#include "account/User.h"
#include "app/Config.h"

ChangeEmailWindow::ChangeEmailWindow(QWidget* parent)
    : BaseAuthDialog(parent), ui(std::make_unique<Ui::ChangeEmailWindow>()) {
    ui->setupUi(this);
    initDialog({.content = ui->centreWd,
                .closeButton = ui->closeBtn,
                .submitButton = ui->submitBtn,
                .failureTip = ui->changePwdLabel,
                .retry = Retry::Delayed,
                .animateAccent = false});
    ui->changeEmailEdit->setText(Config::instance()->getAccountEmail());

    addField(ui->changeNewEmailEdit, ui->changeNewEmailLabel, [this] {
        if (checkEmailFilled(unquotedTextOf(ui->changeNewEmailEdit), ui->changeNewEmailLabel))
            sendEmailCheck(AccountRequests::checkNewEmail(ui->changeNewEmailEdit->text()), ui->changeNewEmailLabel);
    });
    addPasswordField(ui->changePwdEdit, ui->changePwdLabel);
    addHoverEye(ui->loginPwdEye, ui->changePwdEdit);
}

ChangeEmailWindow::~ChangeEmailWindow() = default;

void ChangeEmailWindow::retranslateTexts() {
    ui->retranslateUi(this);
}

bool ChangeEmailWindow::takeInput() {
    m_email = unquotedTextOf(ui->changeNewEmailEdit);
    m_password = passwordOf(ui->changePwdEdit);
    return checkEmailFilled(m_email, ui->changeNewEmailLabel) && checkPassword(m_password, ui->changePwdLabel);
}

AccountRequest ChangeEmailWindow::request() {
    return AccountRequests::changeEmail(Config::instance()->getAccountToken(), m_password, m_email);
}

void ChangeEmailWindow::onAccepted(const AccountReply& /*reply*/) {
    Config::instance()->setMemberRememberLoginAccount(m_email);
    User::instance()->tryLogin();
    User::instance()->refreshUserInfo(); // Without a remembered password, only this brings the new address.
    showSuccess(tr("Your email has been changed."), kLongToastMs);
    close();
}
