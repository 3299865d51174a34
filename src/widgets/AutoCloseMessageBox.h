#pragma once

#include "widgets/Toast.h"

/// The toast for success and information.
class AutoCloseMessageBox : public Toast {
    Q_OBJECT

public:
    static constexpr int kGreenStyle = 0;
    static constexpr int kDarkStyle = 1;

    /// A duration of 0 is the default one.
    AutoCloseMessageBox(QWidget* parent, int durationMs);

    void setBoxStyle(int style);

    /// `area` is in global coordinates. An `elideWidth` of 0 leaves the text whole.
    static void showMessage(const QString& text, const QRect& area, QWidget* parent, int elideWidth, int durationMs,
                            bool alignLeft, bool modal, int style);

    /// A short notice over the parent's window, elided to fit; returns at once.
    static void showNotice(const QString& text, QWidget* parent, int style);
};
