/*
 * Asks a question in a dialog of its own form, where one button accepts and two reject. `execAsk`
 * sets the texts, places the box and waits for the answer.
 */
#include "widgets/StdMessageBox.h"

#include "ui_StdMessageBox.h"

StdMessageBox::StdMessageBox(QWidget* parent) : ugBaseDialog(parent), ui(std::make_unique<Ui::StdMessageBox>()) {
    floatAboveAll();
    ui->setupUi(this);
    // With the focus here, the space bar accepts unless the user moves on.
    ui->deleteMsgBox_deleteBtn->setFocus();
    connect(ui->deleteMsgBox_deleteBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined where the form type is complete, as `unique_ptr` requires.
StdMessageBox::~StdMessageBox() = default;

void StdMessageBox::setMsgText(const QString& text) {
    ui->msgText->setText(text);
}

void StdMessageBox::setOkBtnText(const QString& text) {
    ui->deleteMsgBox_deleteBtn->setText(text);
}

void StdMessageBox::setCancelBtnText(const QString& text) {
    ui->cancelBtn->setText(text);
}

bool StdMessageBox::execAsk(const QString& message, const QString& okText, const QString& cancelText, QWidget* parent) {
    StdMessageBox box(parent);
    box.setMsgText(message);
    box.setOkBtnText(okText);
    box.setCancelBtnText(cancelText);
    // Placed only after the texts are in, since they can change its size.
    box.moveToCenter();
    // Closing the box in another way than by the accepting button gives false.
    return box.exec() == Accepted;
}
