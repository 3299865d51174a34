/*
 * A fixed-size card with a spinner above a line of text, built hidden as a child of the window
 * that it covers.
 */
#include "results/DownloadingOverlay.h"

#include "app/Theme.h"
#include "widgets/StdLoading.h"
#include "widgets/WindowPlacement.h"

#include <QLabel>
#include <QVBoxLayout>

DownloadingOverlay::DownloadingOverlay(QWidget* window) : QFrame(window), m_label(new QLabel(this)) {
    // An explicit hide keeps the card from appearing together with its parent.
    hide();
    setFixedSize(440, 180);

    auto* spinner = new StdLoading(this);
    spinner->setSpokeStyle(true);
    spinner->setColor(QColor(accentColor()));
    spinner->setMaxDotDiameter(5);
    spinner->setMinDotDiameter(2);
    spinner->setFixedSize(48, 48);
    spinner->start();

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(24);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->addStretch();
    layout->addWidget(spinner, 0, Qt::AlignHCenter);
    layout->addWidget(m_label, 0, Qt::AlignHCenter);
    layout->addStretch();
}

void DownloadingOverlay::showWithText(const QString& text) {
    m_label->setText(text);
    // Computed from the parent's present size at each call, because the window may have been
    // resized since.
    move(centeredIn(parentWidget()->rect(), size()));
    raise();
    show();
}
