#include "account/ChangePasswordWindow.h"

#include "ui_ChangePasswordWindow.h"

#include "account/User.h"
#include "app/Config.h"

ChangePasswordWindow::ChangePasswordWindow(QWidget* parent)
    : BaseAuthDialog(parent), ui(std::make_unique<Ui::ChangePasswordWindow>()) {
    ui->setupUi(this);
    initDialog({ui->centreWd, ui->closeBtn, ui->submitBtn, ui->changeNewPwd2Label, Retry::AtOnce});

    addPasswordField(ui->changePwdEdit, ui->changePwdLabel);
    addPasswordField(ui->changeNewPwdEdit, ui->changeNewPwdLabel);
    addPasswordField(ui->changeNewPwd2Edit, ui->changeNewPwd2Label);
    addHoverEye(ui->loginPwdEye, ui->changeNewPwd2Edit);
}

ChangePasswordWindow::~ChangePasswordWindow() = default;

void ChangePasswordWindow::retranslateTexts() {
    ui->retranslateUi(this);
}

bool ChangePasswordWindow::takeInput() {
    m_email = Config::instance()->getAccountEmail();
    m_password = passwordOf(ui->changePwdEdit);
    m_newPassword = passwordOf(ui->changeNewPwdEdit);
    return checkPassword(m_password, ui->changePwdLabel) &&
           checkNewPassword(m_newPassword, ui->changeNewPwdLabel, passwordOf(ui->changeNewPwd2Edit),
                            ui->changeNewPwd2Label);
}

AccountRequest ChangePasswordWindow::request() {
    const Config* config = Config::instance();
    const QString token =
        config->getMemberRememberLoginPwd().isEmpty() ? config->getAccountToken() : User::instance()->fetchTokenSync();
    return AccountRequests::changePassword(token, m_password, m_newPassword);
}

void ChangePasswordWindow::onAccepted(const AccountReply& /*reply*/) {
    Config* config = Config::instance();
    config->setMemberRememberLoginAccount(m_email);
    if (config->getMemberRememberLogin())
        config->setMemberRememberLoginPwd(m_newPassword);
    User::instance()->login(m_email, m_newPassword);
    showSuccess(tr("Your password has been changed."), kLongToastMs);
    close();
}
