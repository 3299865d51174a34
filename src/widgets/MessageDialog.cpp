/*
 * Builds the form, hands its controls to the base class for wiring, and presents `centreWd` as the
 * card.
 */
#include "widgets/MessageDialog.h"

#include "ui_MessageDialog.h"

MessageDialog::MessageDialog(const QString& message, QWidget* parent, int page, bool stayOnTop)
    : PagedMessageDialog(parent, stayOnTop), ui(std::make_unique<Ui::MessageDialog>()) {
    ui->setupUi(this);
    // Needs `setupUi` first, which creates these controls.
    adopt({ui->msgLabel, ui->stackedWidget, ui->closeBtn, ui->cancelBtn, ui->tryBtn, ui->okBtn}, page, message);
    presentAsCard(ui->centreWd);
}

MessageDialog::~MessageDialog() = default;
