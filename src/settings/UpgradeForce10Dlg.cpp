#include "settings/UpgradeForce10Dlg.h"

#include "ui_UpgradePrompt.h"

#include "settings/UpdateWindows.h"
#include "settings/UpgradeProgressForce10Dlg.h"

UpgradeForce10Dlg::UpgradeForce10Dlg(QWidget* parent) : UpgradePrompt(parent) {
    setObjectName("UpgradeForce10Dlg");
    setWindowTitle(tr("Upgrade Dialog"));
    makeInescapable(this);
    ui->label->setText(tr("Update Required"));
    ui->versionText->hide();
    ui->cancelBtnLabel->hide();
    ui->updateBtnLabel->setGeometry(kLoneButtonGeometry);
}

void UpgradeForce10Dlg::onUpdateClicked() {
    UpgradeProgressForce10Dlg download(this);
    hide();
    download.exec();
}

void UpgradeForce10Dlg::onCloseClicked() {
    askToQuit(this);
}
