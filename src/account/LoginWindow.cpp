#include "account/LoginWindow.h"

#include "ui_LoginWindow.h"

#include "account/LoginItemDelegate.h"
#include "account/User.h"
#include "app/Config.h"
#include "app/Database.h"
#include "app/Edition.h"
#include "app/GAnalytics.h"
#include "app/Theme.h"
#include "app/WidgetProperties.h"
#include "widgets/AutoCloseFailedBox.h"

#include <QListView>

LoginWindow::LoginWindow(QWidget* parent) : BaseAuthDialog(parent), ui(std::make_unique<Ui::LoginWindow>()) {
    ui->setupUi(this);
    initDialog({ui->centreWd, ui->closeBtn, ui->loginBtn, ui->loginPwdLabel, Retry::Delayed, /*toolWindow=*/false});
    setUpFields();
    setUpAccountList();
    LoginWindow::retranslateTexts();
    setEmail(Config::instance()->getMemberRememberLoginAccount());

    connect(ui->loginForgetBtn, &StdLabel::sClicked, this, &LoginWindow::onLoginForgetBtnClicked);
    connect(ui->loginSignupBtn, &QLabel::linkActivated, this, &LoginWindow::onLoginSignupBtnClicked);
    connect(ui->rememberBtn, &StdLabel::sClicked, ui->rememberCheck, &QPushButton::toggle);
    connect(ui->rememberCheck, &QPushButton::toggled, Config::instance(), &Config::setMemberRememberLogin);
    connect(User::instance(), &User::sTokenLoginSuccess, this, &LoginWindow::onTokenLoginSuccess);
}

LoginWindow::~LoginWindow() = default;

void LoginWindow::setEmail(const QString& email) {
    ui->loginEmailComboBox->setEditText(email);
    onLoginEmailText(email);
}

void LoginWindow::setUpFields() {
    auto* emailEdit = new StdLineedit(this);
    emailEdit->setObjectName("loginEmailEdit");
    ui->loginEmailComboBox->setLineEdit(emailEdit);
    addField(emailEdit, ui->loginEmailLabel, [this] { checkEmail(); });
    connect(emailEdit, &QLineEdit::textChanged, this, &LoginWindow::onLoginEmailText);

    addField(ui->loginPwdEdit, ui->loginPwdLabel, [this] { checkPasswordInput(); });
    addEye(ui->loginPwdEye, ui->loginPwdEdit);
}

void LoginWindow::retranslateTexts() {
    ui->retranslateUi(this);
    ui->labTitle->setText(tr("Log in to ") + capitalizedAppName());
    ui->loginEmailComboBox->lineEdit()->setPlaceholderText(tr("Email"));
    ui->loginSignupBtn->setText(tr("%1 <a style='text-decoration: none; color:%2;' href=\"signup\">%3.</a>")
                                    .arg(tr("Don't have an account?"), accentColor(), tr("Sign up")));
}

void LoginWindow::checkEmail() {
    const QString email = ui->loginEmailComboBox->currentText().simplified();
    if (checkEmailFilled(email, ui->loginEmailLabel))
        sendEmailCheck(AccountRequests::checkLoginEmail(email), ui->loginEmailLabel);
}

/// Judges the text as typed, so that every password which was ever accepted still gets in.
bool LoginWindow::checkPasswordInput() {
    return checkPassword(ui->loginPwdEdit->text(), ui->loginPwdLabel);
}

void LoginWindow::onLoginForgetBtnClicked() {
    m_bForgetPwd = true;
    reject();
}

void LoginWindow::onLoginSignupBtnClicked() {
    m_bSignup = true;
    reject();
}

void LoginWindow::onLoginEmailText(const QString& text) {
    ui->loginEmailComboBox->hidePopup();
    const Config* config = Config::instance();
    const bool isRemembered = text == config->getMemberRememberLoginAccount();
    ui->loginPwdEdit->setText(isRemembered ? config->getMemberRememberLoginPwd() : QString());
}

bool LoginWindow::takeInput() {
    sendAnalyticsEvent("user_login");
    m_email = unquotedTextOf(ui->loginEmailComboBox->lineEdit());
    m_password = passwordOf(ui->loginPwdEdit);
    return checkEmailFilled(m_email, ui->loginEmailLabel) && checkPasswordInput();
}

AccountRequest LoginWindow::request() {
    return AccountRequests::dialogLogin(m_email, m_password);
}

/// The overlay stays until the token is verified.
void LoginWindow::onAccepted(const AccountReply& reply) {
    if (reply.token().isEmpty())
        return retryRequest();

    User::instance()->setToken(reply.token());
    sendAnalyticsEvent("user_login");
    const bool remember = ui->rememberCheck->isChecked();
    Config* config = Config::instance();
    config->setMemberRememberLoginAccount(m_email);
    config->setMemberRememberLogin(remember);
    config->setMemberRememberLoginPwd(remember ? m_password : QString());
}

void LoginWindow::onTokenLoginSuccess(bool bSuccess) {
    if (bSuccess) {
        showSuccess(tr("Logged in successfully"), kShortToastMs);
        close();
        return;
    }
    hideLoading();
    if (isVisible())
        AutoCloseFailedBox::showMessage(tr("Failed to login."), geometry(), this, true);
}

// The remembered accounts

void LoginWindow::setUpAccountList() {
    QComboBox* combo = ui->loginEmailComboBox;
    auto* list = new QListView;
    combo->setView(list);
    combo->addItems(Database::instance()->loginEmails());
    auto* delegate = new LoginItemDelegate(list);
    combo->setItemDelegate(delegate);
    connect(delegate, &LoginItemDelegate::deleteItem, this, &LoginWindow::removeLoginItem);
    updateComboArrow();
}

void LoginWindow::removeLoginItem(const QModelIndex& index) {
    const QString email = ui->loginEmailComboBox->itemText(index.row());
    Database::instance()->deleteLoginEmail(email);
    if (Config* config = Config::instance(); config->getMemberRememberLoginAccount() == email) {
        config->setMemberRememberLoginAccount({});
        config->setMemberRememberLoginPwd({});
    }
    ui->loginEmailComboBox->removeItem(index.row());
    ui->loginEmailComboBox->hidePopup(); // Or the button's release would choose the row that has moved up.
    updateComboArrow();
}

void LoginWindow::updateComboArrow() {
    setWidgetProperty(ui->loginEmailComboBox, "hasAccounts", ui->loginEmailComboBox->count() > 0);
}
