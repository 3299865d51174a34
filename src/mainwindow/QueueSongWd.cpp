/*
 * Joins the task table to the rest of the program: slots take in new tasks and their progress, and
 * the table's requests to delete, retry or open go out again as signals. The stacked widget shows
 * the empty page, the table or the failed search, and the search text filters the rows as it
 * changes. Deletion runs from the table's signal through the stored song list back to dropItem. An
 * event filter on the whole application keeps the table fitted and takes the focus from the search
 * field.
 */
#include "mainwindow/QueueSongWd.h"

#include "ui_QueueSongWd.h"

#include "app/AnimatedShadowController.h"
#include "app/GAnalytics.h"
#include "app/WidgetProperties.h"
#include "mainwindow/OverlapSettingDialog.h"
#include "mainwindow/TaskRecords.h"
#include "tasks/SonaroDatabase.h"
#include "widgets/BubbleTipsWidget.h"

#include <QTimer>

namespace {

constexpr std::chrono::seconds kTipLifetime{10};

constexpr auto kEmptyStateTemplate = "<div style='text-align:center;'>"
                                     "  <div style='font-weight:460; font-size:16px; color:%1;'>%2</div>"
                                     "  <div style='height:12px;'></div>"
                                     "  <div style='font-weight:400; font-size:14px; color:%3;'>%4</div>"
                                     "</div>";

} // namespace

QueueSongWd::QueueSongWd(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::QueueSongWd>()) {
    ui->setupUi(this);
    // Installed after setupUi, because the filter reads the pointers it fills in.
    qApp->installEventFilter(this);
    connectControls();
    ui->stackedWidget->setCurrentWidget(ui->emptyPage);
    AnimatedShadowController::install(ui->addFilesBtn);
    showEmptyStateText();
    updateControls();
}

QueueSongWd::~QueueSongWd() {
    // The filter uses ui, so it comes off before the members are destroyed.
    qApp->removeEventFilter(this);
}

void QueueSongWd::onShowAddSong(int id, int modelType, bool bshowTry) {
    ui->musicTableWd->addOrShowItem(findSong(id), modelType, bshowTry);
    showSongCount(ui->musicTableWd->rowCount());
    ui->stackedWidget->setCurrentWidget(ui->tablePage);
    updateControls();
}

void QueueSongWd::onStatusSearchResult(bool ret, int id, int modelType) {
    const AudioDealInfo* record = findSong(id);
    if (!record)
        return;
    // Has to come before the failure below: it marks the row as done when output files exist, even
    // if the task reported failure. A success sets no status itself; the files decide.
    ui->musicTableWd->refreshItems(record, modelType);
    if (!ret)
        ui->musicTableWd->setItemStatus(id, modelType, TaskFailed);
}

void QueueSongWd::onSearchBtnClicked() {
    sendAnalyticsEvent("songs_search");
    sendAnalyticsEvent("files_search");
    const QString keyword = ui->searchEdit->text();
    const int matches = ui->musicTableWd->filterItems(keyword);
    ui->keywordLab->setText(QString("\"%1\"").arg(keyword));
    ui->stackedWidget->setCurrentWidget(matches > 0 ? ui->tablePage : ui->searcFailPage);
    showSongCount(matches);
}

/// The row and the results go only once the song list no longer holds the task.
void QueueSongWd::onDeleteMenuRequested(int deleteID, int modelType, bool isSelected) {
    if (deleteID == -1)
        return;
    // No record means there is nothing to store, so the row is still dropped. The record may be
    // gone after deleteTask, so only the ids are used from here on.
    if (AudioDealInfo* record = findSong(deleteID); record && !deleteTask(*record, modelType)) {
        emit sDeleteNotStored(SonaroDatabase::instance()->lastWriteError());
        return;
    }
    ui->musicTableWd->dropItem({deleteID, modelType});
    if (ui->musicTableWd->rowCount() == 0) {
        // Clearing a text runs the search, which finds no rows and chooses the failed-search page;
        // the empty page has to be set after it.
        ui->searchEdit->clear();
        ui->searchEdit->clearFocus();
        ui->stackedWidget->setCurrentWidget(ui->emptyPage);
        emit sEmptyList();
    }
    showSongCount(ui->musicTableWd->rowCount());
    emit sBroadcastDeleteMenuRequested(deleteID, modelType, isSelected);
    updateControls();
}

void QueueSongWd::onRetryStatus(int id, const QString& inputFile, int modelType) {
    emit sBroadcastRetryStatus(id, inputFile, modelType);
    sendAnalyticsEvent("process_files_failed_retry");
}

void QueueSongWd::onLineEditTextChanged() {
    setWidgetProperty(ui->searchEdit, "hasText", !ui->searchEdit->text().isEmpty());
    updateControls();
    onSearchBtnClicked();
}

void QueueSongWd::onBroadcastRetryStatus(int id, int modelType) {
    ui->musicTableWd->setItemStatus(id, modelType, TaskProcessing);
}

void QueueSongWd::onTaskQueued(int id, int modelType) {
    ui->musicTableWd->setItemStatus(id, modelType, TaskQueued);
}

void QueueSongWd::onTaskProgress(int id, int modelType, int progress) {
    ui->musicTableWd->setItemProgress(id, modelType, progress);
}

// The dialog deletes itself when closed, so no pointer to it is kept.
void QueueSongWd::onOverlapNumBtnClicked() {
    closeTip();
    (new OverlapSettingDialog(this))->show();
    sendAnalyticsEvent("settings_click");
}

void QueueSongWd::onShowSplitSettingsTip() {
    closeTip();
    m_tip = new BubbleTipsWidget(this, true);
    m_tip->setArrow(BubbleTipsWidget::ArrowLeft, 0.5);
    m_tip->setRadius(6);
    m_tip->setText(tr("Explore additional split settings."), Qt::white, false);
    m_tip->setTargetWidget(ui->overlapNumBtn);
    m_tip->showAtTarget();
    // The tip is the timer's receiver, so nothing is called if it was destroyed within the 10
    // seconds.
    QTimer::singleShot(kTipLifetime, m_tip, &QWidget::close);
    sendAnalyticsEvent("split_settings_tip_show");
}

void QueueSongWd::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // This puts back the texts of the form, so those set by code are written again after it.
        ui->retranslateUi(this);
        showEmptyStateText();
        const bool showsTable = ui->stackedWidget->currentWidget() == ui->tablePage;
        const int count = showsTable ? ui->musicTableWd->filterItems(ui->searchEdit->text()) : 0;
        ui->songNumLab->setText(tr("%1 files").arg(count));
    }
    QWidget::changeEvent(event);
}

void QueueSongWd::hideEvent(QHideEvent* event) {
    closeTip(); // A window of its own, which would go on pointing at another page.
    QWidget::hideEvent(event);
}

/// Sees every event of the application.
bool QueueSongWd::eventFilter(QObject* watched, QEvent* event) {
    // The table's height is limited by its parent's room, so it is fitted again.
    if (event->type() == QEvent::Resize && watched == ui->widget_4)
        ui->musicTableWd->refreshLayout();

    // A press elsewhere in this window ends typing; presses in other windows, such as a popup,
    // leave the focus alone. The cast is null for watched objects that are not widgets.
    if (event->type() == QEvent::MouseButtonPress && ui->searchEdit->hasFocus()) {
        const auto* pressed = qobject_cast<QWidget*>(watched);
        if (pressed && pressed->window() == window() && !ui->searchEdit->isAncestorOf(pressed))
            ui->searchEdit->clearFocus();
    }
    // Returning true here would keep the event from its receiver anywhere in the application.
    return QWidget::eventFilter(watched, event);
}

void QueueSongWd::connectControls() {
    connect(ui->addFilesBtn, &QPushButton::clicked, this, &QueueSongWd::sAddFiles);
    connect(ui->overlapNumBtn, &QPushButton::clicked, this, &QueueSongWd::onOverlapNumBtnClicked);
    connect(ui->searchBtn, &QPushButton::clicked, this, &QueueSongWd::onSearchBtnClicked);
    // textChanged also fires for clear(), which textEdited would not.
    connect(ui->searchEdit, &QLineEdit::textChanged, this, &QueueSongWd::onLineEditTextChanged);
    connect(ui->searchEdit, &QLineEdit::returnPressed, this, [this] {
        ui->searchEdit->clearFocus();
        // Without text the button is disabled and click() does nothing.
        ui->searchBtn->click();
    });
    connect(ui->clearBtn, &QPushButton::clicked, this, [this] {
        ui->searchEdit->clear();
        onSearchBtnClicked();
    });
    connect(ui->musicTableWd, &MusicTableWidget::sDeleteMenuRequested, this, &QueueSongWd::onDeleteMenuRequested);
    connect(ui->musicTableWd, &MusicTableWidget::sRetryModel, this, &QueueSongWd::onRetryStatus);
    connect(ui->musicTableWd, &MusicTableWidget::sSelectItem, this, &QueueSongWd::sBroadcastSelectItem);
}

void QueueSongWd::updateControls() {
    const bool hasText = !ui->searchEdit->text().isEmpty();
    ui->searchBtn->setEnabled(hasText);
    ui->clearBtn->setVisible(hasText);
    ui->searchEdit->setEnabled(ui->musicTableWd->rowCount() > 0);
    ui->musicTableWd->refreshLayout();
}

void QueueSongWd::showEmptyStateText() {
    // One arg() call fills in all four places, so a place marker inside a translation is not
    // replaced again. #B2FFFFFF is white with an alpha of 178 out of 255.
    ui->labEmpty->setText(
        QString(kEmptyStateTemplate)
            .arg("#C27AFF", tr("No songs yet"), "#B2FFFFFF", tr("Start by uploading a song to sing.")));
}

void QueueSongWd::showSongCount(int count) {
    ui->songNumLab->setText(tr("%1 songs").arg(count));
}

void QueueSongWd::closeTip() {
    if (m_tip)
        m_tip->close();
}
