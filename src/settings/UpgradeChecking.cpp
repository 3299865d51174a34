#include "settings/UpgradeChecking.h"

#include "ui_UpgradeChecking.h"

#include "settings/UpdateWindows.h"
#include "settings/Upgrade.h"
#include "settings/UpgradeFailed10Dlg.h"
#include "settings/UpgradeLatestVersion.h"

using namespace std::chrono_literals;

namespace {

constexpr auto kTickInterval = 1s;
constexpr int kPercentPerTick = 10;
constexpr auto kLifeWithoutCheck = 300ms;

} // namespace

UpgradeChecking::UpgradeChecking(int flag, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::UpgradeChecking>()) {
    ui->setupUi(this);
    makeFramelessCard(this);
    connect(ui->closeBtn, &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &UpgradeChecking::onCloseClicked);

    Upgrade* upgrade = Upgrade::instance();
    connect(upgrade, &Upgrade::sCloseUpgradeCheck, this, &UpgradeChecking::onCloseUpgradeCheck);
    connect(upgrade, &Upgrade::sNotNeedUpgrade, this, &UpgradeChecking::onNotNeedUpgrade);
    connect(upgrade, &Upgrade::sUpgrade404, this, &UpgradeChecking::onUpgrade404);

    if (flag != 0) {
        QTimer::singleShot(kLifeWithoutCheck, this, &QWidget::close);
        return;
    }
    upgrade->checkUpdate(false);
    connect(&m_tickTimer, &QTimer::timeout, this, &UpgradeChecking::onTimeout);
    m_tickTimer.start(kTickInterval);
}

UpgradeChecking::~UpgradeChecking() = default;

void UpgradeChecking::done(int result) {
    Upgrade::instance()->disconnect(this);
    m_tickTimer.stop();
    QDialog::done(result);
}

void UpgradeChecking::onNotNeedUpgrade() {
    reject();
    UpgradeLatestVersion(this).exec();
}

void UpgradeChecking::onUpgrade404() {
    reject();
    UpgradeFailed10Dlg(this).exec();
}

void UpgradeChecking::onTimeout() {
    ui->progressBar->setValue(std::min(ui->progressBar->value() + kPercentPerTick, 100));
}
