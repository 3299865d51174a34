#include "widgets/AutoCloseFailedBox.h"

AutoCloseFailedBox::AutoCloseFailedBox(QWidget* parent) : Toast(parent, kDefaultLifetime, Look::Failure) {
    setObjectName("AutoCloseFailedBox");
}

void AutoCloseFailedBox::showMessage(const QString& text, const QRect& area, QWidget* parent, bool modal) {
    (new AutoCloseFailedBox(parent))->pop(text, area, false, modal);
}
