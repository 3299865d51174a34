#include "account/SignupWindow.h"

#include "ui_SignupWindow.h"

#include "account/User.h"
#include "app/Addresses.h"
#include "app/Config.h"
#include "app/GAnalytics.h"
#include "app/Theme.h"

SignupWindow::SignupWindow(QWidget* parent) : BaseAuthDialog(parent), ui(std::make_unique<Ui::SignupWindow>()) {
    ui->setupUi(this);
    initDialog({ui->centreWd, ui->closeBtn, ui->signupBtn, ui->signupNameLabel, Retry::AtOnce});
    SignupWindow::retranslateTexts();

    addField(ui->signupEmailEdit, ui->signupEmailLabel, [this] { checkEmail(); });
    addPasswordField(ui->signupPwdEdit, ui->signupPwdLabel);
    addField(ui->signupNameEdit, ui->signupNameLabel, [this] { checkName(); });
    addEye(ui->loginPwdEye, ui->signupPwdEdit);
    connect(ui->signupToLoginBtn, &QLabel::linkActivated, this, &SignupWindow::onToLoginBtnClicked);
}

SignupWindow::~SignupWindow() = default;

void SignupWindow::retranslateTexts() {
    ui->retranslateUi(this);
    ui->signupToLoginBtn->setText(tr("%1 <a style='text-decoration: none; color:%2;' href=\"signup\">%3.</a>")
                                      .arg(tr("Already have an account?"), accentColor(), tr("Log in")));
}

void SignupWindow::onToLoginBtnClicked() {
    m_bToLogin = true;
    reject();
}

bool SignupWindow::checkEmail() {
    const QString email = unquotedTextOf(ui->signupEmailEdit);
    if (!checkEmailFilled(email, ui->signupEmailLabel))
        return false;
    if (!isValidEmail(email)) {
        ui->signupEmailLabel->setText("Please enter a valid email address.");
        return false;
    }
    sendEmailCheck(AccountRequests::checkSignupEmail(email), ui->signupEmailLabel);
    return true;
}

bool SignupWindow::checkPasswordField() {
    return checkPassword(passwordOf(ui->signupPwdEdit), ui->signupPwdLabel);
}

bool SignupWindow::checkName() {
    return checkFilled(unquotedTextOf(ui->signupNameEdit), ui->signupNameLabel, "Please enter your name.");
}

bool SignupWindow::takeInput() {
    sendAnalyticsEvent("user_sign_up");
    const bool emailIsGood = checkEmail();
    const bool passwordIsGood = checkPasswordField();
    const bool nameIsGood = checkName();
    if (!emailIsGood || !passwordIsGood || !nameIsGood)
        return false;

    m_email = unquotedTextOf(ui->signupEmailEdit);
    m_password = passwordOf(ui->signupPwdEdit);
    m_userName = unquotedTextOf(ui->signupNameEdit);
    return true;
}

AccountRequest SignupWindow::request() {
    return AccountRequests::signup(m_email, m_userName, m_password);
}

void SignupWindow::onReply(const AccountReply& reply) {
    GAnalytics::instance()->sendEvent("User", "user_sign_up", "status", reply.codeText());
    BaseAuthDialog::onReply(reply);
}

void SignupWindow::onAccepted(const AccountReply& reply) {
    if (!reply.token().isEmpty())
        User::instance()->setToken(reply.token());
    Config* config = Config::instance();
    config->setMemberRememberLoginAccount(m_email);
    if (config->getMemberRememberLogin())
        config->setMemberRememberLoginPwd(m_password);
    showSuccess(tr("Sign up successfully."), kShortToastMs);
    close();
}
