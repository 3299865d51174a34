#include "settings/Upgrade10Dlg.h"

#include "ui_UpgradePrompt.h"

#include "settings/UpgradeProgress10Dlg.h"

Upgrade10Dlg::Upgrade10Dlg(QWidget* parent) : UpgradePrompt(parent) {
    setObjectName("Upgrade10Dlg");
    setWindowTitle(tr("Update"));
    ui->label->setText(tr("Update Available"));
    ui->textBrowser->hide();
}

void Upgrade10Dlg::setVersion(const QString& version) {
    ui->versionText->setPlainText(tr("A new version %1 is available. Would you like to update now?").arg(version));
}

void Upgrade10Dlg::onUpdateClicked() {
    auto* download = new UpgradeProgress10Dlg;
    close();
    download->bringForward();
}

void Upgrade10Dlg::onCloseClicked() {
    close();
}
