#pragma once

#include "widgets/ugBaseDialog.h"

#include <memory>

namespace Ui {
class AddFileDialog;
}

/// The progress of an import. Cancel, Escape and a close all ask for the run to stop: hidden, the dialog would leave
/// the main window dimmed and deaf to clicks until the run had ended.
class AddFileDialog : public ugBaseDialog {
    Q_OBJECT

public:
    explicit AddFileDialog(QWidget* parent = nullptr);
    ~AddFileDialog() override;

public slots:
    void reject() override;
    void onBtnCancelClicked();
    void onProgressUpdated(const QString& fileName, int value, int total);

signals:
    void stop();

private:
    std::unique_ptr<Ui::AddFileDialog> ui;
};
