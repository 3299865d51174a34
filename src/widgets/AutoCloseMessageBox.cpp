#include "widgets/AutoCloseMessageBox.h"

AutoCloseMessageBox::AutoCloseMessageBox(QWidget* parent, int durationMs)
    : Toast(parent, durationMs > 0 ? std::chrono::milliseconds(durationMs) : kDefaultLifetime, Look::Success) {
    setObjectName("AutoCloseMessageBox");
}

void AutoCloseMessageBox::setBoxStyle(int style) {
    setLook(style == kDarkStyle ? Look::Dark : Look::Success);
}

void AutoCloseMessageBox::showMessage(const QString& text, const QRect& area, QWidget* parent, int elideWidth,
                                      int durationMs, bool alignLeft, bool modal, int style) {
    auto* toast = new AutoCloseMessageBox(parent, durationMs);
    toast->setBoxStyle(style);
    toast->pop(elideWidth > 0 ? toast->elided(text, elideWidth) : text, area, alignLeft, modal);
}

void AutoCloseMessageBox::showNotice(const QString& text, QWidget* parent, int style) {
    constexpr int kElideWidth = 520;
    constexpr int kDurationMs = 2200;
    QWidget* window = parent->window();
    showMessage(text, window->geometry(), window, kElideWidth, kDurationMs, false, false, style);
}
