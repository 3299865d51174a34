/*
 * Fills the paged dialog with a form that has a title and a tip besides the message. The
 * constructor builds the form before `adopt` wires its controls, and `showChoice` adds the
 * optional texts and shows the result.
 */
#include "widgets/MessageTitleDialog.h"

#include "ui_MessageTitleDialog.h"

#include "app/AnimatedShadowController.h"

namespace {

// Hiding an empty label, rather than only clearing it, lets a layout close the gap.
void showUnlessEmpty(QLabel* label, const QString& text) {
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

} // namespace

MessageTitleDialog::MessageTitleDialog(const QString& message, QWidget* parent, int page, bool stayOnTop)
    : PagedMessageDialog(parent, stayOnTop), ui(std::make_unique<Ui::MessageTitleDialog>()) {
    ui->setupUi(this);
    adopt({ui->msgLab, ui->stackedWidget, ui->closeBtn, ui->cancelBtn, ui->tryBtn, ui->okBtn}, page, message);
    AnimatedShadowController::install(ui->tryBtn);
    presentAsCard(ui->centreWd);
}

MessageTitleDialog::~MessageTitleDialog() = default;

MessageTitleDialog* MessageTitleDialog::showChoice(const QString& message, const QString& okText, QWidget* parent,
                                                   int page, const QString& objectName, const QString& cancelText,
                                                   const QString& title, const QString& tip, bool stayOnTop) {
    auto* dialog = new MessageTitleDialog(message, parent, page, stayOnTop);
    // Title and tip are set before `showAsChoice`, which shows and centres the dialog, so that it
    // already has its final texts by then.
    showUnlessEmpty(dialog->ui->titleLab, title);
    showUnlessEmpty(dialog->ui->tipLab, tip);
    // This also sets the dialog to delete itself on closing, so the returned pointer must not be
    // used after that.
    dialog->showAsChoice(objectName, okText, cancelText);
    return dialog;
}

void MessageTitleDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    PagedMessageDialog::changeEvent(event);
}
