#pragma once

#include "widgets/ugBaseDialog.h"

class QLabel;
class QProgressBar;
class QPushButton;

/// The progress of a model's download and install. It can only be hidden; the download goes on.
class DownloadProgressDialog : public ugBaseDialog {
    Q_OBJECT

public:
    enum class Mode { Downloading, Installing };

    explicit DownloadProgressDialog(QWidget* parent);

    void setMode(Mode mode);
    void setPercent(int percent);

    /// Escape and closing the window act as Hide, or the owner would stay dimmed and out of reach.
    void reject() override;

signals:
    void sHideClicked();

public slots:
    void onHideClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void layOut();
    void updateText();

    Mode m_mode = Mode::Downloading;
    QLabel* m_messageLabel;
    QPushButton* m_hideButton;
    QProgressBar* m_progressBar;
};
