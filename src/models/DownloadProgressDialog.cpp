/*
 * Builds an application-modal panel with a progress bar, a message and a Hide button. The bar
 * holds the percentage and m_mode the phase; a change to either ends in updateText(), which
 * rebuilds the message from both. The button and reject() both go through onHideClicked(), which
 * hides the dialog and tells the owner by signal.
 */
#include "models/DownloadProgressDialog.h"

#include "widgets/ProgressBars.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

DownloadProgressDialog::DownloadProgressDialog(QWidget* parent)
    : ugBaseDialog(parent),
      m_messageLabel(new QLabel(this)),
      m_hideButton(new QPushButton(this)),
      m_progressBar(new QProgressBar(this)) {
    setWindowModality(Qt::ApplicationModal);

    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    m_progressBar->setFixedHeight(8);
    m_messageLabel->setObjectName("messageLab");
    m_hideButton->setObjectName("hideBtn");
    m_hideButton->setCursor(Qt::PointingHandCursor);
    m_hideButton->setMinimumSize(48, 24);
    connect(m_hideButton, &QPushButton::clicked, this, &DownloadProgressDialog::onHideClicked);

    layOut();
    updateText();
}

void DownloadProgressDialog::layOut() {
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(m_messageLabel, 1);
    row->addWidget(m_hideButton, 0, Qt::AlignRight | Qt::AlignVCenter);

    auto* panel = new QWidget(this);
    panel->setObjectName("panel");
    panel->setMinimumSize(530, 101);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(24, 24, 26, 24);
    column->setSpacing(12);
    column->addWidget(m_progressBar);
    column->addLayout(row);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins({});
    outer->addWidget(panel);
}

void DownloadProgressDialog::setMode(Mode mode) {
    m_mode = mode;
    updateText();
}

void DownloadProgressDialog::setPercent(int percent) {
    // The bar is set first, as the message reads its value back; 130 is taken as 100 and -5 as 0.
    setBarValue(m_progressBar, std::clamp(percent, 0, 100));
    updateText();
}

void DownloadProgressDialog::reject() {
    onHideClicked();
}

void DownloadProgressDialog::onHideClicked() {
    hide();
    emit sHideClicked();
}

void DownloadProgressDialog::changeEvent(QEvent* event) {
    // Texts already set on the widgets do not follow a new language by themselves, so they are set
    // again.
    if (event->type() == QEvent::LanguageChange)
        updateText();
    ugBaseDialog::changeEvent(event);
}

void DownloadProgressDialog::updateText() {
    // Only %1 is a placeholder, and the percent sign after it is plain text: 42 gives "(42%
    // finished)".
    const QString message = m_mode == Mode::Installing ? tr("Installing...Please wait (%1% finished)")
                                                       : tr("Downloading...Please wait (%1% finished)");
    m_messageLabel->setText(message.arg(m_progressBar->value()));
    m_hideButton->setText(tr("Hide"));
}
