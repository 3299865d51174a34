#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class UpgradeLatestVersion;
}

/// Tells that there is no update, and names the running version.
class UpgradeLatestVersion : public QDialog {
    Q_OBJECT

public:
    explicit UpgradeLatestVersion(QWidget* parent = nullptr);
    ~UpgradeLatestVersion() override;

    void setVersion(const QString& version);

private:
    void onCloseClicked() { close(); }

    std::unique_ptr<Ui::UpgradeLatestVersion> ui;
};
