#include "models/ModelSelectWd.h"

#include "ui_ModelSelectWd.h"

#include "app/AnimatedShadowController.h"
#include "app/GAnalytics.h"
#include "models/DownloadProgressDialog.h"
#include "models/ModelCatalogue.h"
#include "models/ModelInstaller.h"
#include "models/ModelItemWd.h"
#include "models/downloader/DownloadFiles.h"
#include "models/downloader/ExtractionJournal.h"
#include "tasks/ModelInstallStore.h"
#include "tasks/ModelTypeInfo.h"
#include "widgets/MessageTitleDialog.h"

#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace {

/// Takes back what a killed unpacking did, and removes the resume states that a killed download left: without the
/// incomplete marker the folder has no download under way or to be continued.
void removeLeftovers(const QString& folder) {
    const std::filesystem::path path = folder.toStdString();
    curl_downloader::restoreInterruptedExtractions(path);
    if (!QFile::exists(installIncompleteMarkerPath(folder)))
        curl_downloader::removeOtherResumeStates(path, {});
}

} // namespace

ModelSelectWd::ModelSelectWd(curl_downloader::IDownloadManager* manager, QWidget* parent)
    : ugBaseDialog(parent),
      m_ui(std::make_unique<Ui::ModelSelectWd>()),
      m_installer(new ModelInstaller(manager, this)),
      m_progressDialog(new DownloadProgressDialog(this)) {
    m_ui->setupUi(this);
    setModal(true);
    createOverlay();
    connectSignals();
    buildModelCatalogue();
    refreshItemStates();
    sendAnalyticsEvent("select_model_popup");

    AnimatedShadowController::install(m_ui->startBtn);
    setShadow(m_ui->centreWd);
    centerWhenLaidOut();
}

ModelSelectWd::~ModelSelectWd() = default;

void ModelSelectWd::refresh() {
    refreshItemStates();
    if (m_progressDialog->isVisible())
        m_progressDialog->raise();
}

int ModelSelectWd::selectedModelType() const {
    return m_selectedItem->modelType();
}

void ModelSelectWd::onModelDownloadRequested(ModelItemWd* item) {
    if (!item || item->isInstalled())
        return;
    if (isBusy()) {
        if (item == m_currentItem)
            setBusyOverlay(true);
        return;
    }

    const bool wasFailed = item->state() == ModelItemState::DownloadFailed;
    if (wasFailed && !m_prompts.confirmDownloadRetry())
        return;
    if (isModelTypeInstalled(item->modelType()))
        refreshItemStates(modelNameForType(item->modelType()));
    else if (wasFailed || m_prompts.confirmDownload(item->modelType()))
        beginItemDownload(item);
}

void ModelSelectWd::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslateGroupTitles();
        QTimer::singleShot(0, this, &ModelSelectWd::equalizeCardHeights); // The cards get the event after us.
    }
    ugBaseDialog::changeEvent(event);
}

bool ModelSelectWd::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_overlay->parent() && event->type() == QEvent::Resize)
        m_overlay->setGeometry(m_ui->centreWd->rect());
    return ugBaseDialog::eventFilter(watched, event);
}

void ModelSelectWd::createOverlay() {
    m_overlay = new QWidget(m_ui->centreWd);
    m_overlay->setObjectName("busyOverlay");
    m_overlay->hide();
    m_ui->centreWd->installEventFilter(this);
}

void ModelSelectWd::connectSignals() {
    // The scroll bar keeps its room, so that the cards stay in place, but shows no handle while they all fit.
    QScrollBar* bar = m_ui->scrollArea->verticalScrollBar();
    bar->setEnabled(false);
    connect(bar, &QScrollBar::rangeChanged, bar, [bar](int first, int last) { bar->setEnabled(last > first); });
    connect(bar, &QScrollBar::rangeChanged, this, [this](int, int hidden) { growToShow(hidden); });
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->startBtn, &QPushButton::clicked, this, &ModelSelectWd::onStartClicked);
    connect(m_progressDialog, &DownloadProgressDialog::sHideClicked, this, [this] { setBusyOverlay(false); });
    connect(m_installer, &ModelInstaller::sProgress, this, &ModelSelectWd::onDownloadProgress);
    connect(m_installer, &ModelInstaller::sInstalled, this, &ModelSelectWd::onDownloadInstalled);
    connect(m_installer, &ModelInstaller::sFailed, this, &ModelSelectWd::onDownloadFailed);
}

void ModelSelectWd::buildModelCatalogue() {
    for (const ModelCatalogueGroup& group : modelCatalogue()) {
        auto* label = new QLabel(m_ui->scrollAreaWidgetContents);
        label->setObjectName("groupLab");
        label->setFixedHeight(20);
        m_groupLabels.append(label);

        auto* grid = new QGridLayout;
        grid->setSpacing(12);
        grid->addWidget(label, 0, 0, 1, group.columns);
        for (int i = 0; i < std::ssize(group.entries); ++i)
            grid->addWidget(createModelCard(group, group.entries[i]), i / group.columns + 1, i % group.columns);
        m_ui->contentLayout->addLayout(grid);
    }
    m_selectedItem = m_cards.first();
    m_selectedItem->setSelected(true);
    retranslateGroupTitles();
    equalizeCardHeights();
}

ModelItemWd* ModelSelectWd::createModelCard(const ModelCatalogueGroup& group, const ModelCatalogueEntry& entry) {
    auto* card = new ModelItemWd(m_ui->scrollAreaWidgetContents, group.hasWideCards());
    card->setCardSize(group.cardSize);
    card->setTitle(entry.title);
    card->setSubtitle(entry.subtitle);
    card->setIcon(QIcon(QString(":/image/model/") + entry.iconFile), entry.iconSize);
    card->setActionVisible(true);
    card->setModelType(entry.modelType);

    const auto requestDownload = [this, card] { onModelDownloadRequested(card); };
    connect(card, &ModelItemWd::clicked, this, [this, card] { selectModelItem(card); });
    connect(card, &ModelItemWd::downloadRequested, this, requestDownload);
    connect(card, &ModelItemWd::retryRequested, this, requestDownload);
    m_cards.append(card);
    return card;
}

void ModelSelectWd::retranslateGroupTitles() {
    for (int i = 0; i < m_groupLabels.size(); ++i)
        m_groupLabels[i]->setText(tr(modelCatalogue()[i].title));
}

void ModelSelectWd::equalizeCardHeights() {
    int tallestWide = 0;
    int tallestCompact = 0;
    for (const ModelItemWd* card : m_cards) {
        int& tallest = card->isWide() ? tallestWide : tallestCompact;
        tallest = std::max(tallest, card->preferredHeight());
    }
    for (ModelItemWd* card : m_cards)
        card->setMinimumCardHeight(card->isWide() ? tallestWide : tallestCompact);
}

void ModelSelectWd::growToShow(int hiddenHeight) {
    const QScreen* place = screen();
    const int room = place ? place->availableGeometry().height() - height() : 0;
    const int growth = std::min(hiddenHeight, room);
    if (growth > 0)
        setGeometry(x(), y() - growth / 2, width(), height() + growth);
}

void ModelSelectWd::selectModelItem(ModelItemWd* item) {
    sendAnalyticsEvent("select_" + modelTypeInfo(item->modelType()).id);
    std::exchange(m_selectedItem, item)->setSelected(false);
    item->setSelected(true);
    updateStartButton();
    if (item->state() != ModelItemState::DownloadFailed)
        onModelDownloadRequested(item);
}

void ModelSelectWd::refreshItemStates(const QString& slugJustInstalled) {
    for (ModelItemWd* card : m_cards) {
        const QString slug = modelNameForType(card->modelType());
        if (!isBusy() || slug != modelNameForType(m_currentItem->modelType()))
            removeLeftovers(modelInstallDir(slug));
        if (isModelTypeInstalled(card->modelType())) {
            const bool justNow = modelNameForType(card->modelType()) == slugJustInstalled;
            card->setState(justNow ? ModelItemState::InstalledJustNow : ModelItemState::Installed);
        } else if (card->isInstalled()) {
            card->setState(ModelItemState::NotDownloaded);
        }
    }
    updateCardsEnabled();
    updateStartButton();
}

void ModelSelectWd::updateCardsEnabled() {
    for (ModelItemWd* card : m_cards)
        card->setActionEnabled(!isBusy() || card == m_currentItem);
}

void ModelSelectWd::updateStartButton() {
    m_ui->startBtn->setEnabled(canStartWithSelection());
}

bool ModelSelectWd::canStartWithSelection(QString* reason) const {
    if (m_selectedItem->isInstalled())
        return checkModelForType(selectedModelType(), {}, nullptr, reason);
    if (reason)
        *reason = tr("The selected model is still downloading or installing.");
    return false;
}

void ModelSelectWd::onStartClicked() {
    if (QString reason; !canStartWithSelection(&reason)) {
        MessageTitleDialog::execOk(reason.isEmpty() ? tr("The selected model is not ready yet.") : reason, tr("OK"),
                                   this);
        refreshItemStates(); // The package has gone from the disk: offer it again.
        return;
    }
    sendAnalyticsEvent("select_model_popup_start");
    accept();
}

void ModelSelectWd::beginItemDownload(ModelItemWd* item) {
    if (!m_prompts.ensureFreeSpace(modelsRootDir(), requiredFreeBytes(item->modelType())))
        return;
    m_currentItem = item;
    setBusyOverlay(true);
    m_installer->install(item->modelType());
    updateCardsEnabled();
    updateStartButton();
}

void ModelSelectWd::onDownloadProgress(int percent) {
    using Mode = DownloadProgressDialog::Mode;
    m_currentItem->setProgress(percent);
    m_progressDialog->setMode(percent >= 100 ? Mode::Installing : Mode::Downloading);
    m_progressDialog->setPercent(percent);
}

void ModelSelectWd::onDownloadInstalled(const QString& slug) {
    m_currentItem = nullptr;
    setBusyOverlay(false);
    refreshItemStates(slug);
}

void ModelSelectWd::onDownloadFailed() {
    ModelItemWd* item = std::exchange(m_currentItem, nullptr);
    item->setState(ModelItemState::DownloadFailed);
    setBusyOverlay(false);
    updateCardsEnabled();
    updateStartButton();
    if (m_prompts.confirmDownloadRetry())
        beginItemDownload(item);
}

void ModelSelectWd::setBusyOverlay(bool show) {
    m_overlay->setVisible(show);
    emit sShowMainMask(show);
    m_progressDialog->setVisible(show);
    if (show) {
        m_progressDialog->raise();
        m_progressDialog->activateWindow();
    }
}
