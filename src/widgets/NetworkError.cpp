/*
 * Shows a retry panel with a spinner that is started once and from then on only shown and hidden.
 * A click on Retry shows it and emits `sRetry`; the owner calls `hideLoading` when the attempt is
 * over.
 */
#include "widgets/NetworkError.h"

#include "ui_NetworkError.h"

#include "widgets/StdLoading.h"

NetworkError::NetworkError(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::NetworkError>()), m_spinner(new StdLoading(this)) {
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground);
    m_spinner->setObjectName("timerLabel");
    // The spinner was created before the form's widgets, which would otherwise lie above it.
    m_spinner->raise();
    m_spinner->start();
    connect(ui->retryBtn, &QPushButton::clicked, this, &NetworkError::onRetryButtonClicked);
}

NetworkError::~NetworkError() = default;

void NetworkError::hideLoading() {
    m_spinner->hide();
}

void NetworkError::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void NetworkError::resizeEvent(QResizeEvent* /*event*/) {
    // In a panel of 400 by 300 the spinner's corner is at (160, 170).
    m_spinner->setGeometry(width() / 2 - 40, height() / 2 + 20, 40, 40);
}

void NetworkError::showEvent(QShowEvent* /*event*/) {
    hideLoading();
}

void NetworkError::onRetryButtonClicked() {
    // Shown before the signal, so a slot that calls `hideLoading` at once leaves it hidden.
    m_spinner->show();
    emit sRetry();
}
