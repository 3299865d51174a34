/*
 * Fills the form that both prompts share and routes its three controls to two virtual handlers,
 * with cancel and the close button ending in the same one.
 */
#include "settings/UpgradePrompt.h"

#include "ui_UpgradePrompt.h"

#include "settings/UpdateWindows.h"

UpgradePrompt::UpgradePrompt(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::UpgradePrompt>()) {
    ui->setupUi(this);
    setModal(true);
    makeFramelessCard(this);
    connect(ui->updateBtnLabel, &StdLabel::sClicked, this, &UpgradePrompt::onUpdateClicked);
    connect(ui->cancelBtnLabel, &StdLabel::sClicked, this, &UpgradePrompt::onCloseClicked);
    connect(ui->closeBtn, &QPushButton::clicked, this, &UpgradePrompt::onCloseClicked);
}

// Defined here, where Ui::UpgradePrompt is complete, because unique_ptr needs the full type to
// delete it.
UpgradePrompt::~UpgradePrompt() = default;

void UpgradePrompt::setRemark(const QString& remark) {
    ui->releaseNotesText->setText(remark);
}
