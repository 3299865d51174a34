#pragma once

#include "widgets/PagedMessageDialog.h"

#include <memory>

namespace Ui {
class MessageTitleDialog;
}

/// The standard question and notice box, with an optional title and tip.
class MessageTitleDialog : public PagedMessageDialog, public MessageCalls<MessageTitleDialog> {
    Q_OBJECT

public:
    MessageTitleDialog(const QString& message, QWidget* parent, int page, bool stayOnTop);
    ~MessageTitleDialog() override;

    /// The caller runs exec(), which deletes the dialog before it returns. An empty title or tip is not shown.
    static MessageTitleDialog* showChoice(const QString& message, const QString& okText, QWidget* parent, int page,
                                          const QString& objectName, const QString& cancelText, const QString& title,
                                          const QString& tip, bool stayOnTop);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::MessageTitleDialog> ui;
};
