/*
 * Builds a frameless, translucent widget whose animation runs from construction, and renews its
 * texts when the language changes.
 */
#include "widgets/LoadingWd.h"

#include "ui_LoadingWd.h"

LoadingWd::LoadingWd(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::LoadingWd>()) {
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_TranslucentBackground);
    ui->loadingGif->start();
}

// Defined here because `unique_ptr` needs the complete form type to delete it.
LoadingWd::~LoadingWd() = default;

void LoadingWd::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
