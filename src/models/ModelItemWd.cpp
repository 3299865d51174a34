#include "models/ModelItemWd.h"

#include "ui_ModelItemWd.h"

#include "app/Theme.h"
#include "app/TintPixmap.h"
#include "app/WidgetProperties.h"
#include "models/ProgressRing.h"

#include <QMouseEvent>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace {

constexpr int kInstalledMarkMs = 1500;
constexpr int kMarkSize = 16;
constexpr int kRingSize = 20;

/// The width and height that the icon, the button, the margins and the spacing of each page take from the texts.
constexpr QSize kWideChrome(109, 34);
constexpr QSize kCompactChrome(45, 85);

QPixmap themeTinted(const QIcon& icon, const QSize& size) {
    return tintPixmap(icon.pixmap(size), QColor(accentColor()));
}

/// Dimmed until its button is active.
QIcon retryIcon() {
    const QIcon source(":/image/model/retry.png");
    QIcon icon;
    icon.addPixmap(source.pixmap(kMarkSize, QIcon::Disabled), QIcon::Normal);
    icon.addPixmap(source.pixmap(kMarkSize), QIcon::Active);
    icon.addPixmap(source.pixmap(kMarkSize), QIcon::Selected);
    return icon;
}

QString translateModelText(const QString& text) {
    return QCoreApplication::translate("ModelItemWd", text.toUtf8().constData());
}

int textHeight(const QLabel* label, int width) {
    if (width < 1 || label->text().isEmpty())
        return 0;
    label->ensurePolished(); // The font comes from the style sheet.
    return label->fontMetrics().boundingRect(0, 0, width, 10000, Qt::TextWordWrap, label->text()).height();
}

} // namespace

ModelItemWd::ModelItemWd(QWidget* parent, bool wide)
    : QWidget(parent), m_ui(std::make_unique<Ui::ModelItemWd>()), m_wide(wide) {
    m_ui->setupUi(this);
    m_page = showPage();
    connect(m_page.action, &QPushButton::clicked, this, &ModelItemWd::onActionButtonClicked);

    m_revertTimer.setSingleShot(true);
    m_revertTimer.callOnTimeout(this, [this] { setState(ModelItemState::Installed); });

    applySelectedProperty();
    updateActionButton();
}

ModelItemWd::~ModelItemWd() = default;

ModelItemWd::Page ModelItemWd::showPage() {
    m_ui->stackedWidget->setCurrentWidget(m_wide ? m_ui->widePage : m_ui->compactPage);
    if (m_wide)
        return {m_ui->centerWWd, m_ui->iconWLab, m_ui->titleWLab, m_ui->explainWLab, m_ui->fucWBtn};
    return {m_ui->centerCWd, m_ui->iconCLab, m_ui->titleCLab, m_ui->explainCLab, m_ui->fucCBtn};
}

void ModelItemWd::setTitle(const QString& title) {
    m_title = title;
    applyTexts();
}

void ModelItemWd::setSubtitle(const QString& subtitle) {
    m_subtitle = subtitle;
    applyTexts();
}

void ModelItemWd::setIcon(const QIcon& icon, const QSize& size) {
    m_page.icon->setPixmap(themeTinted(icon, size));
}

void ModelItemWd::setSelected(bool selected) {
    if (std::exchange(m_selected, selected) != selected)
        applySelectedProperty();
}

void ModelItemWd::setState(ModelItemState state) {
    if (std::exchange(m_state, state) == state)
        return;
    if (state == ModelItemState::InstalledJustNow)
        m_revertTimer.start(kInstalledMarkMs);
    else
        m_revertTimer.stop();
    updateActionButton();
}

bool ModelItemWd::isInstalled() const {
    return m_state == ModelItemState::Installed || m_state == ModelItemState::InstalledJustNow;
}

void ModelItemWd::setProgress(int percent) {
    m_progress = std::clamp(percent, 0, 100);
    if (m_state == ModelItemState::Downloading)
        updateActionButton();
    else
        setState(ModelItemState::Downloading);
}

void ModelItemWd::setActionVisible(bool visible) {
    if (std::exchange(m_actionVisible, visible) != visible)
        updateActionButton();
}

void ModelItemWd::setActionEnabled(bool enabled) {
    if (std::exchange(m_actionEnabled, enabled) != enabled)
        updateActionButton();
}

void ModelItemWd::setCardSize(const QSize& size) {
    m_cardSize = size;
    fitHeight();
}

void ModelItemWd::setMinimumCardHeight(int height) {
    m_minimumHeight = height;
    fitHeight();
}

int ModelItemWd::preferredHeight() const {
    if (m_cardSize.isEmpty())
        return 0;
    const QSize chrome = m_wide ? kWideChrome : kCompactChrome;
    const int textWidth = m_cardSize.width() - chrome.width();
    return std::max(m_cardSize.height(),
                    chrome.height() + textHeight(m_page.title, textWidth) + textHeight(m_page.subtitle, textWidth));
}

void ModelItemWd::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
    else
        QWidget::mousePressEvent(event);
}

void ModelItemWd::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        applyTexts();
    QWidget::changeEvent(event);
}

void ModelItemWd::onActionButtonClicked() {
    if (m_state == ModelItemState::DownloadFailed)
        emit retryRequested();
    else if (!isInstalled())
        emit downloadRequested();
}

void ModelItemWd::updateActionButton() {
    m_page.action->setVisible(m_actionVisible && m_state != ModelItemState::Installed);
    switch (m_state) {
    case ModelItemState::NotDownloaded:
        return showAction("notDownloadedBtn", kMarkSize,
                          themeTinted(QIcon(":/image/model/download.png"), {kMarkSize, kMarkSize}), m_actionEnabled);
    case ModelItemState::Downloading:
        return showAction("downloadingBtn", kRingSize, progressRingPixmap(m_progress, kRingSize, devicePixelRatioF()),
                          true);
    case ModelItemState::DownloadFailed:
        return showAction("downloadFailedBtn", kMarkSize, retryIcon(), m_actionEnabled);
    case ModelItemState::InstalledJustNow:
        return showAction("installedJustNowBtn", kMarkSize, QIcon(":/image/model/downloadFinish.png"), true);
    case ModelItemState::Installed:
        return;
    }
}

void ModelItemWd::showAction(const char* objectName, int size, const QIcon& icon, bool enabled) {
    QPushButton* button = m_page.action;
    if (button->objectName() != objectName) {
        button->setObjectName(objectName);
        button->style()->unpolish(button); // The style sheet selects on the name.
        button->style()->polish(button);
    }
    // A larger button grows into the margin, or the texts would wrap anew in a card that has no height for it.
    QMargins margins = m_page.centre->layout()->contentsMargins();
    margins.setRight(margins.right() + button->maximumWidth() - size);
    m_page.centre->layout()->setContentsMargins(margins);
    button->setFixedSize(size, size);
    button->setIconSize({size, size});
    button->setIcon(icon);
    button->setEnabled(enabled);
}

void ModelItemWd::applySelectedProperty() {
    const QString value = m_selected ? "true" : "false";
    setWidgetProperty(m_page.centre, "isClicked", value);
    setWidgetProperty(m_page.subtitle, "isClicked", value);
}

void ModelItemWd::applyTexts() {
    m_page.title->setText(translateModelText(m_title));
    m_page.subtitle->setText(translateModelText(m_subtitle));
    fitHeight();
}

void ModelItemWd::fitHeight() {
    if (!m_cardSize.isEmpty())
        setFixedSize(m_cardSize.width(), std::max(preferredHeight(), m_minimumHeight));
}
