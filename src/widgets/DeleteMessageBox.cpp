/*
 * Lays the dialog over the main window and turns its two buttons into one answer, which `exec`
 * returns and `sClicked` reports.
 */
#include "widgets/DeleteMessageBox.h"

#include "ui_DeleteMessageBox.h"

#include "widgets/CustomShadowEffect.h"
#include "widgets/MainWindowInstance.h"

#include <QMainWindow>

DeleteMessageBox::DeleteMessageBox(const QString& message, QWidget* parent) : QDialog(parent) {
    // A local is enough: the form only holds pointers, and the dialog owns the widgets.
    Ui::DeleteMessageBox ui;
    ui.setupUi(this);
    ui.title->setText(message);
    applyCustomShadow(ui.frame);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    if (mainWindowInstance) {
        move(mainWindowInstance->pos());
        setFixedSize(mainWindowInstance->size());
    }

    connect(ui.deleteMsgBox_deleteBtn, &QPushButton::clicked, this, [this] { answer(true); });
    connect(ui.cancelBtn, &QPushButton::clicked, this, [this] { answer(false); });
}

bool DeleteMessageBox::execAsk(const QString& message, QWidget* parent) {
    return DeleteMessageBox(message, parent).exec() == Accepted;
}

void DeleteMessageBox::answer(bool ok) {
    // `done` comes first, so listeners to `sClicked` find the dialog hidden and its result set.
    done(ok ? Accepted : Rejected);
    emit sClicked(ok);
}
