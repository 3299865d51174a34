#pragma once

#include <QDialog>
#include <QTimer>

#include <memory>

namespace Ui {
class UpgradeChecking;
}

/// The user's own check. It gives way to the dialog that tells the outcome, or just closes when there is an update.
class UpgradeChecking : public QDialog {
    Q_OBJECT

public:
    /// With a flag other than 0 it starts no check and closes after a moment.
    explicit UpgradeChecking(int flag, QWidget* parent = nullptr);
    ~UpgradeChecking() override;

    /// The check goes on, but its outcome no longer opens a dialog from here.
    void done(int result) override;

private:
    void onCloseClicked() { close(); }
    void onCloseUpgradeCheck() { close(); }
    void onNotNeedUpgrade();
    void onUpgrade404();
    void onTimeout();

    std::unique_ptr<Ui::UpgradeChecking> ui;
    QTimer m_tickTimer;
};
