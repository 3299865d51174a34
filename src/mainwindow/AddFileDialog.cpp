#include "mainwindow/AddFileDialog.h"

#include "ui_AddFileDialog.h"

#include "app/TextLayout.h"

AddFileDialog::AddFileDialog(QWidget* parent) : ugBaseDialog(parent), ui(std::make_unique<Ui::AddFileDialog>()) {
    ui->setupUi(this);
    dimMainWindow();
    setShadow(ui->centreWd);
    connect(ui->btnClose, &QPushButton::clicked, this, &AddFileDialog::onBtnCancelClicked);
}

AddFileDialog::~AddFileDialog() = default;

void AddFileDialog::onBtnCancelClicked() {
    emit stop();
    close();
}

void AddFileDialog::onProgressUpdated(const QString& fileName, int value, int total) {
    QLabel* name = ui->lblFileName;
    name->setText(elideMiddle(fileName, name->font(), name->width()));
    ui->lblPercent->setText(QString("%1/%2").arg(value).arg(total));
    if (total > 0)
        ui->progressBar->setValue(value * 100 / total);
    // The bar skips a small step, and the shadow's own off-screen painting makes it think that it has shown them all.
    ui->progressBar->update();
}
