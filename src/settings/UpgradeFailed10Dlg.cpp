#include "settings/UpgradeFailed10Dlg.h"

#include "ui_UpgradeFailed10Dlg.h"

#include "settings/UpdateWindows.h"
#include "settings/Upgrade.h"

UpgradeFailed10Dlg::UpgradeFailed10Dlg(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::UpgradeFailed10Dlg>()) {
    setUpgradeInProgress(true);
    ui->setupUi(this);
    makeFramelessCard(this);
    connect(ui->okBtnLabel, &StdLabel::sClicked, this, &UpgradeFailed10Dlg::onCloseClicked);
    connect(ui->closeBtn, &QPushButton::clicked, this, &UpgradeFailed10Dlg::onCloseClicked);
    connect(ui->clickHereDownloadBtn, &QPushButton::clicked, this, &UpgradeFailed10Dlg::onClickHereDownloadClicked);
}

UpgradeFailed10Dlg::~UpgradeFailed10Dlg() {
    setUpgradeInProgress(false);
}

void UpgradeFailed10Dlg::onClickHereDownloadClicked() {
    openDownloadPage();
}
