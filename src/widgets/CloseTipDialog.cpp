#include "widgets/CloseTipDialog.h"

#include "ui_CloseTipDialog.h"

#include "app/AnimatedShadowController.h"
#include "app/Config.h"
#include "app/GAnalytics.h"

#include <QButtonGroup>

CloseTipDialog::CloseTipDialog(QWidget* parent) : ugBaseDialog(parent), ui(std::make_unique<Ui::CloseTipDialog>()) {
    floatAboveAll();
    ui->setupUi(this);

    auto* choices = new QButtonGroup(this);
    choices->addButton(ui->exitCheckBtn);
    choices->addButton(ui->trayCheckBtn);
    (Config::instance()->getSettingUseSystemTrayWhenClose() ? ui->trayCheckBtn : ui->exitCheckBtn)->setChecked(true);
    ui->okBtn->setFocus();

    connect(ui->closeBtn, &QPushButton::clicked, this, &CloseTipDialog::onCloseClicked);
    connect(ui->okBtn, &QPushButton::clicked, this, &CloseTipDialog::onOkBtnClicked);

    dimMainWindow();
    setShadow(ui->centreWd);
    AnimatedShadowController::install(ui->okBtn);
    centerWhenLaidOut();
}

CloseTipDialog::~CloseTipDialog() = default;

bool CloseTipDialog::isExitChosen() const {
    return ui->exitCheckBtn->isChecked();
}

void CloseTipDialog::onOkBtnClicked() {
    Config* config = Config::instance();
    const bool useSystemTray = !isExitChosen();
    if (useSystemTray != config->getSettingUseSystemTrayWhenClose()) {
        config->setSettingUseSystemTrayWhenClose(useSystemTray);
        if (useSystemTray)
            GAnalytics::instance()->sendEvent("User", "set_notification", "notifi_type", "minisize application");
    }
    if (ui->neverShowThisBtn->isChecked())
        config->setSettingHideCloseTipDialog(true);
    accept();
}
