/*
 * Shows one of two panels, progress or tip, as its owner tells it, and reports a cancel through a
 * signal. The tip's button also closes the dialog, while the progress button only signals.
 */
#include "settings/CheckUpdateDlg.h"

#include "ui_CheckUpdateDlg.h"

#include "settings/UpdateWindows.h"
#include "widgets/CustomShadowEffect.h"

CheckUpdateDlg::CheckUpdateDlg(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::checkupdatedlg>()) {
    ui->setupUi(this);
    setModal(true);
    makeFramelessCard(this);
    applyCustomShadow(ui->label);
    connect(ui->tip_closebtn, &QPushButton::clicked, this, &QWidget::close);
    for (const QPushButton* button : {ui->progress_btn, ui->tip_closebtn})
        connect(button, &QPushButton::clicked, this, &CheckUpdateDlg::cancelCheckUpdate);
}

// Defined here because deleting `ui` needs the complete form class, which the header only
// declares.
CheckUpdateDlg::~CheckUpdateDlg() = default;

void CheckUpdateDlg::retranslate() {
    ui->retranslateUi(this);
}

void CheckUpdateDlg::setShowState(SHOW_STATE state) {
    ui->progress_wd->setVisible(state == SHOW_PROGRESS);
    ui->tipWd->setVisible(state == SHOW_TIP);
}

void CheckUpdateDlg::setProgress(int progress) {
    ui->checkupdate_progress_bar->setValue(progress);
}

void CheckUpdateDlg::setShowTip(const QString& tip) {
    ui->tip_txt_lab->setText(tip);
}
