#include "account/ChangeDefaultPasswordWindow.h"

#include "ui_ChangeDefaultPasswordWindow.h"

#include "account/User.h"
#include "app/Config.h"

ChangeDefaultPasswordWindow::ChangeDefaultPasswordWindow(QWidget* parent)
    : BaseAuthDialog(parent), ui(std::make_unique<Ui::ChangeDefaultPasswordWindow>()) {
    ui->setupUi(this);
    setWindowTitle("Change Default Password");
    initDialog({.content = ui->centreWd,
                .closeButton = ui->closeBtn,
                .submitButton = ui->submitBtn,
                .failureTip = ui->changePwd2Label,
                .retry = Retry::AtOnce,
                .animateAccent = false});

    addPasswordField(ui->changePwdEdit, ui->changePwdLabel);
    addPasswordField(ui->changePwd2Edit, ui->changePwd2Label);
    addHoverEye(ui->changePwdEye, ui->changePwdEdit);
    addHoverEye(ui->changePwd2Eye, ui->changePwd2Edit);
}

ChangeDefaultPasswordWindow::~ChangeDefaultPasswordWindow() = default;

void ChangeDefaultPasswordWindow::retranslateTexts() {
    ui->retranslateUi(this);
}

void ChangeDefaultPasswordWindow::onClose() {
    Config::instance()->setRegisterPwdNotice({});
    reject();
}

bool ChangeDefaultPasswordWindow::takeInput() {
    // The request names the account and proves nothing, so it is made only for the one that is signed in.
    m_email = Config::instance()->getAccountEmail();
    m_password = passwordOf(ui->changePwdEdit);
    return checkNewPassword(m_password, ui->changePwdLabel, passwordOf(ui->changePwd2Edit), ui->changePwd2Label) &&
           checkFilled(m_email, ui->changePwd2Label, tr("Please log in first."));
}

AccountRequest ChangeDefaultPasswordWindow::request() {
    return AccountRequests::setPassword(m_email, m_password);
}

void ChangeDefaultPasswordWindow::onAccepted(const AccountReply& /*reply*/) {
    Config* config = Config::instance();
    config->setRegisterPwdNotice({});
    config->setMemberRememberLoginAccount(m_email);
    config->setMemberRememberLoginPwd(m_password);
    config->setMemberRememberLogin(true);
    User::instance()->login(m_email, m_password);
    showSuccess(tr("Changed successfully."), kShortToastMs);
    close();
}
