#include "settings/SettingDialog.h"

#include "ui_SettingDialog.h"

SettingDialog::SettingDialog(QWidget* parent) : ugBaseDialog(parent), ui(std::make_unique<Ui::SettingDialog>()) {
    ui->setupUi(this);
    addPage(ui->settingsNavGeneralBtn, ui->stackGeneralPage);
    addPage(ui->settingsNavAccountBtn, ui->stackAccountPage);
    addPage(ui->settingsNotificationBtn, ui->stackNotificationPage);
    ui->settingsNavAccountBtn->hide();
    ui->settingsNotificationBtn->hide();
    connect(ui->closeBtn, &QPushButton::clicked, this, &SettingDialog::onCancelClicked);

    setShadow(ui->centreWd);
    dimMainWindow();
}

SettingDialog::~SettingDialog() = default;

void SettingDialog::showGeneralPage() {
    ui->settingsNavGeneralBtn->setChecked(true);
}

void SettingDialog::showAccountPage() {
    ui->settingsNavAccountBtn->setChecked(true);
}

void SettingDialog::addPage(const QAbstractButton* button, QWidget* page) {
    connect(button, &QAbstractButton::toggled, this, [this, page](bool checked) {
        if (checked)
            ui->stackedWidget->setCurrentWidget(page);
    });
}

void SettingDialog::onCancelClicked() {
    ui->generalPage->applyLocation();
    close();
}
