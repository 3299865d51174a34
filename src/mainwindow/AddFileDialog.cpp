/*
 * Shows how far an import has come and passes on the wish to end it. Every way out runs through
 * reject(), which emits stop() before the dialog hides.
 */
#include "mainwindow/AddFileDialog.h"

#include "ui_AddFileDialog.h"

#include "app/TextLayout.h"
#include "widgets/ProgressBars.h"

AddFileDialog::AddFileDialog(QWidget* parent) : ugBaseDialog(parent), ui(std::make_unique<Ui::AddFileDialog>()) {
    ui->setupUi(this);
    dimMainWindow();
    setShadow(ui->centreWd);
    connect(ui->btnClose, &QPushButton::clicked, this, &AddFileDialog::onBtnCancelClicked);
}

AddFileDialog::~AddFileDialog() = default;

void AddFileDialog::onBtnCancelClicked() {
    reject();
}

void AddFileDialog::reject() {
    emit stop();
    ugBaseDialog::reject();
}

void AddFileDialog::onProgressUpdated(const QString& fileName, int value, int total) {
    QLabel* name = ui->lblFileName;
    // Shortened to the label's present width, keeping the start and the suffix of the name
    // visible.
    name->setText(elideMiddle(fileName, name->font(), name->width()));
    ui->lblPercent->setText(QString("%1/%2").arg(value).arg(total));
    // Guards the division. Multiplying first keeps the whole-number result useful: 3 of 8 gives
    // 300 / 8 = 37.
    if (total > 0)
        setBarValue(ui->progressBar, value * 100 / total);
}
