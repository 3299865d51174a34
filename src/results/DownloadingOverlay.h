#pragma once

#include <QFrame>

class QLabel;

/// The card with a spinner that stands in the middle of the window during an export.
class DownloadingOverlay : public QFrame {
    Q_OBJECT

public:
    explicit DownloadingOverlay(QWidget* window);

    void showWithText(const QString& text);

private:
    QLabel* m_label;
};
