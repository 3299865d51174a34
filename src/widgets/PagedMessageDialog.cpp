/*
 * Holds the behaviour shared by message boxes whose forms differ. A subclass constructor builds
 * its form and passes the controls to `adopt`, which must happen before any other method here,
 * since all of them work through `m_controls`. The buttons end in `accept` or `reject`, which
 * gives `exec` its result.
 */
#include "widgets/PagedMessageDialog.h"

#include "widgets/StdLabel.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QStackedWidget>

PagedMessageDialog::PagedMessageDialog(QWidget* parent, bool stayOnTop) : ugBaseDialog(parent) {
    setWindowFlags(windowFlags() | Qt::Tool);
    setWindowFlag(Qt::WindowStaysOnTopHint, stayOnTop);
}

void PagedMessageDialog::adopt(const Controls& controls, int page, const QString& message) {
    m_controls = controls;
    setPageMessage(page, message);
    // Decided once, before the dialog is shown; a later `setPageMessage` changes the page but not
    // the modality.
    if (page == kChoicePage)
        setWindowModality(Qt::ApplicationModal);

    connect(controls.message, &StdLabel::sClicked, this, &PagedMessageDialog::openMessageUrl);
    for (QPushButton* button : {controls.tryBtn, controls.okBtn})
        connect(button, &QPushButton::clicked, this, &QDialog::accept);
    for (QPushButton* button : {controls.cancelBtn, controls.closeBtn})
        connect(button, &QPushButton::clicked, this, &QDialog::reject);
}

void PagedMessageDialog::setPageMessage(int page, const QString& message) {
    m_controls.pages->setCurrentIndex(page);
    m_controls.message->setText(message);
    // Each page has its own confirming button, and the one on the current page gets the focus and
    // answers Enter.
    QPushButton* confirming = page == kChoicePage ? m_controls.tryBtn : m_controls.okBtn;
    confirming->setDefault(true);
    confirming->setFocus();
}

void PagedMessageDialog::setOkText(const QString& text) {
    m_controls.okBtn->setText(text);
}

void PagedMessageDialog::setCancelText(const QString& text) {
    m_controls.cancelBtn->setText(text);
}

void PagedMessageDialog::setMessageUrl(const QUrl& url) {
    m_url = url;
    m_controls.message->setTextFormat(Qt::RichText);
    m_controls.message->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // QLabel opens links inside the text by itself, while `openMessageUrl` answers a click on the
    // label.
    m_controls.message->setOpenExternalLinks(true);
    m_controls.message->setCursor(Qt::PointingHandCursor);
}

void PagedMessageDialog::showAsChoice(const QString& objectName, const QString& okText, const QString& cancelText) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(objectName);
    // The text goes to `tryBtn`, which confirms on `kChoicePage`; `setOkText` changes `okBtn`
    // instead.
    m_controls.tryBtn->setText(okText);
    setCancelText(cancelText);
    show();
    moveToCenter();
}

void PagedMessageDialog::openMessageUrl() {
    // Without an address a click does nothing; if the address can't be opened, a blank page is
    // tried.
    if (!m_url.isEmpty() && !QDesktopServices::openUrl(m_url))
        QDesktopServices::openUrl(QUrl("about:blank"));
}
