#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class UpgradeFailed10Dlg;
}

/// Tells that a check failed and offers the download page. Counts as an update in progress for as long as it lives.
class UpgradeFailed10Dlg : public QDialog {
    Q_OBJECT

public:
    explicit UpgradeFailed10Dlg(QWidget* parent = nullptr);
    ~UpgradeFailed10Dlg() override;

private:
    void onCloseClicked() { close(); }
    static void onClickHereDownloadClicked();

    std::unique_ptr<Ui::UpgradeFailed10Dlg> ui;
};
