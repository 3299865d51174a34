#pragma once

#include "account/BaseAuthDialog.h"

namespace Ui {
class ChangeDefaultPasswordWindow;
}

/// Has the signed-in user replace a password that the service handed out.
class ChangeDefaultPasswordWindow : public BaseAuthDialog {
    Q_OBJECT

public:
    explicit ChangeDefaultPasswordWindow(QWidget* parent = nullptr);
    ~ChangeDefaultPasswordWindow() override;

private:
    bool takeInput() override;
    AccountRequest request() override;
    void onAccepted(const AccountReply& reply) override;
    void retranslateTexts() override;
    void onClose() override;

    std::unique_ptr<Ui::ChangeDefaultPasswordWindow> ui;
};
