#pragma once

#include "widgets/Toast.h"

/// The toast for a failure.
class AutoCloseFailedBox : public Toast {
    Q_OBJECT

public:
    explicit AutoCloseFailedBox(QWidget* parent);

    /// `area` is in global coordinates.
    static void showMessage(const QString& text, const QRect& area, QWidget* parent, bool modal);
};
