#include "account/UcWindow.h"

#include "ui_UcWindow.h"

#include "account/User.h"
#include "app/AppUrl.h"
#include "app/Config.h"
#include "app/Desktop.h"
#include "app/TextLayout.h"

#include <QFocusEvent>
#include <QPushButton>
#include <QUrl>

namespace {

constexpr double kShadowOpacity = 0.3;
constexpr int kEntryHeight = 40;
constexpr int kLongestEmail = 26;

QString shortened(const QString& email) {
    return email.size() <= kLongestEmail ? email : email.left(kLongestEmail - 3) + "...";
}

} // namespace

UcWindow::UcWindow(QWidget* parent) : ugBaseDialog(parent), ui(std::make_unique<Ui::UcWindow>()) {
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setShadow(ui->centreWd, kShadowOpacity);
    setCanMove(false);
    setFocus();
    updateStatus();
    connect(this, &QDialog::rejected, this, &UcWindow::releaseAccountButton);
}

UcWindow::~UcWindow() = default;

void UcWindow::setAccountCenterVisible(bool visible) {
    if (visible)
        addMenuButton(tr("Account Center"), "userBtn", &UcWindow::onUcClicked);
    addMenuButton(tr("Change Password"), "changePwdBtn", &UcWindow::onChangePwdClicked);
    addMenuButton(tr("Log out"), "logoutBtn", &UcWindow::onLogoutClicked);
    adjustSize();
}

void UcWindow::addMenuButton(const QString& text, const char* objectName, void (UcWindow::*action)()) {
    auto* button = new QPushButton(' ' + text, ui->widget);
    button->setObjectName(objectName);
    button->setFixedHeight(kEntryHeight);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus); // The popup keeps the focus, to notice when it is lost.
    button->setAutoDefault(false);
    ui->verticalLayout_3->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, action] {
        close();
        (this->*action)();
    });
}

void UcWindow::updateStatus() {
    const QString email = Config::instance()->getMemberRememberLoginAccount();
    ui->labEmail->setText(shortened(email));
    ui->labEmail->setToolTip(smallGrayRichText(email));
}

void UcWindow::onUcClicked() {
    const AppUrl* urls = AppUrl::instance();
    const QString email = QUrl::toPercentEncoding(Config::instance()->getMemberRememberLoginAccount());
    openUrl(urls->pageServer() + urls->languagePath() + "/account/?email=" + email);
}

void UcWindow::onLogoutClicked() {
    Config::instance()->setFirstSetup();
    User::instance()->logout();
}

/// Silently, because the title bar answers the button by deleting the popup at once.
void UcWindow::releaseAccountButton() {
    if (auto* button = qobject_cast<QPushButton*>(parentWidget())) {
        const QSignalBlocker silence(button);
        button->setChecked(false);
    }
}

void UcWindow::focusOutEvent(QFocusEvent* event) {
    // A click on the button unchecks it by itself; doing so here would make that click open another popup.
    if (QApplication::widgetAt(QCursor::pos()) != parentWidget())
        releaseAccountButton();
    if (event->reason() == Qt::ActiveWindowFocusReason)
        deleteLater();
    else
        ugBaseDialog::focusOutEvent(event);
}
