#include "settings/UpgradeLatestVersion.h"

#include "ui_UpgradeLatestVersion.h"

#include "app/AppInfo.h"
#include "settings/UpdateWindows.h"

UpgradeLatestVersion::UpgradeLatestVersion(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::UpgradeLatestVersion>()) {
    ui->setupUi(this);
    setModal(true);
    connect(ui->closeBtn, &QPushButton::clicked, this, &UpgradeLatestVersion::onCloseClicked);
    connect(ui->okBtn, &QPushButton::clicked, this, &UpgradeLatestVersion::onCloseClicked);
    setVersion(AppInfo::instance()->version());
    adjustSize();
    makeFramelessCard(this);
}

UpgradeLatestVersion::~UpgradeLatestVersion() = default;

void UpgradeLatestVersion::setVersion(const QString& version) {
    ui->versionLabel->setText(tr("You're on the latest version %1").arg(version));
}
