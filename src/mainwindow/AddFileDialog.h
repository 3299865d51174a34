#pragma once

#include "widgets/ugBaseDialog.h"

#include <memory>

namespace Ui {
class AddFileDialog;
}

/// The progress of an import. Escape only hides it; Cancel also asks for the run to stop.
class AddFileDialog : public ugBaseDialog {
    Q_OBJECT

public:
    explicit AddFileDialog(QWidget* parent = nullptr);
    ~AddFileDialog() override;

public slots:
    void onBtnCancelClicked();
    void onProgressUpdated(const QString& fileName, int value, int total);

signals:
    void stop();

private:
    std::unique_ptr<Ui::AddFileDialog> ui;
};
