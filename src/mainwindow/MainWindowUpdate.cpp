/*
 * Checks for updates and shows what was found. The automatic check runs at most once and not after
 * a manual one, while the manual check can be repeated. Once an upgrade is in progress, neither
 * starts a new check; a manual request brings up the forced offer or the download window instead.
 */
#include "mainwindow/RuvidRemoveMainWindow.h"
#include "settings/Upgrade.h"
#include "settings/Upgrade10Dlg.h"
#include "settings/UpgradeChecking.h"
#include "settings/UpgradeForce10Dlg.h"
#include "settings/UpgradeProgress10Dlg.h"

#include <utility>

void RuvidRemoveMainWindow::connectUpgrade() {
    Upgrade::instance()->setParentWidget(this);
    connect(Upgrade::instance(), &Upgrade::sNeedUpgrade, this, &RuvidRemoveMainWindow::onNeedUpgrade);
}

void RuvidRemoveMainWindow::onCheckUpdate() {
    // The exchange sets the mark and returns its old value, so the mark is set even if an upgrade
    // in progress prevents the check.
    if (!std::exchange(updateCheckStarted, true) && !isUpgradeInProgress())
        Upgrade::instance()->checkUpdate(false);
}

void RuvidRemoveMainWindow::onManualCheckUpdate() {
    updateCheckStarted = true;
    if (!isUpgradeInProgress())
        UpgradeChecking(0, this).exec();
    else if (Upgrade::instance()->isForceUpdate())
        showUpgradeDialog(Upgrade::instance());
    else if (UpgradeProgress10Dlg* download = UpgradeProgress10Dlg::current())
        download->bringForward();
}

void RuvidRemoveMainWindow::onNeedUpgrade() {
    showUpgradeDialog(Upgrade::instance());
}

void RuvidRemoveMainWindow::showUpgradeDialog(const Upgrade* upgrade) {
    // Takes a temporary dialog, which lives until the call is over and so through exec(). The
    // texts are set before it opens.
    const auto offer = [upgrade](UpgradePrompt&& prompt) {
        prompt.setVersion(upgrade->onlineVersion());
        prompt.setRemark(upgrade->remark());
        prompt.exec();
    };
    // A forced update is offered as such only if this system can run it; otherwise the ordinary
    // dialog appears.
    if (upgrade->isOsSupported() && upgrade->isForceUpdate())
        offer(UpgradeForce10Dlg());
    else
        offer(Upgrade10Dlg(this));
}
