/*
 * Joins the paged dialog's behaviour to a form of its own and to the static calls of
 * `MessageCalls`.
 */
#pragma once

#include "widgets/PagedMessageDialog.h"

#include <memory>

namespace Ui {
class MessageDialog;
}

/// The message box on a light card.
class MessageDialog : public PagedMessageDialog, public MessageCalls<MessageDialog> {
    Q_OBJECT

public:
    // `MessageCalls` constructs the dialog with these four arguments in this order.
    MessageDialog(const QString& message, QWidget* parent, int page, bool stayOnTop);
    ~MessageDialog() override;

private:
    std::unique_ptr<Ui::MessageDialog> ui;
};
