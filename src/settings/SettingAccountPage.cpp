#include "settings/SettingAccountPage.h"

#include "ui_SettingAccountPage.h"

#include "account/ChangeEmailWindow.h"
#include "account/ChangePasswordWindow.h"
#include "account/User.h"
#include "app/StoragePath.h"
#include "widgets/FileDialogs.h"
#include "widgets/WindowPlacement.h"

SettingAccountPage::SettingAccountPage(QWidget* parent)
    : QFrame(parent), ui(std::make_unique<Ui::SettingAccountPage>()) {
    ui->setupUi(this);
    loadEmail();
    connect(ui->changeEmailBtn, &QPushButton::clicked, this, &SettingAccountPage::onChangeEmailBtnClicked);
    connect(ui->changePwdBtn, &QPushButton::clicked, this, &SettingAccountPage::onChangePwdBtnClicked);
    connect(User::instance(), &User::sUserInfoUpdate, this, &SettingAccountPage::onUserLogin);
}

SettingAccountPage::~SettingAccountPage() = default;

void SettingAccountPage::retranslate() {
    ui->retranslateUi(this);
}

void SettingAccountPage::onChangeEmailBtnClicked() {
    ChangeEmailWindow dialog(this);
    centerOverWidgetAndExec(this, &dialog);
}

void SettingAccountPage::onChangePwdBtnClicked() {
    ChangePasswordWindow dialog(this);
    centerOverWidgetAndExec(this, &dialog);
}

void SettingAccountPage::onChangeSavedFolderBtnClicked() {
    StoragePath* storage = StoragePath::instance();
    const QString folder = chooseFolder(this, tr("Change saved Folder"), storage->saveLocation());
    if (!folder.isEmpty())
        storage->setSaveLocation(folder);
}

void SettingAccountPage::onLabelLoginClicked() {
    if (!User::instance()->isLoggedIn())
        User::instance()->showLoginWindow();
}

void SettingAccountPage::loadEmail() {
    if (User::instance()->isLoggedIn())
        ui->emailEdit->setText(User::instance()->email());
}
