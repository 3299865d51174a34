/*
 * Turns mouse input on the task table into actions: opening a result, retrying a failed task,
 * showing the song's folder or popping up the row menu. A single click is parked in m_pendingClick
 * and acted on when m_clickTimer runs out, so a double click can cancel it. A delayed action looks
 * its row up again from the TaskKey, since the row may have moved or gone meanwhile. Requests
 * leave the table as signals.
 */
#include "app/Desktop.h"
#include "app/GAnalytics.h"
#include "mainwindow/MusicTableWidget.h"
#include "mainwindow/RoundedMenu.h"
#include "mainwindow/TableDelegates.h"
#include "mainwindow/TaskRecords.h"
#include "tasks/AudioDealInfo.h"
#include "tasks/ModelTypeInfo.h"

#include <QDebug>
#include <QFileInfo>
#include <QMouseEvent>

namespace {

constexpr int kClickDelayMs = 200;

void openItemLocation(int audioId) {
    const AudioDealInfo* record = findSong(audioId);
    if (!record)
        qDebug() << "info item not found for id:" << audioId;
    else if (!record->file_path.isEmpty())
        showInExplorer(QFileInfo(record->file_path).absolutePath());
}

} // namespace

void MusicTableWidget::initConnections() {
    m_clickTimer.setSingleShot(true);
    connect(&m_clickTimer, &QTimer::timeout, this, [this] { onItemWidgetClicked(m_pendingClick); });
    connect(this, &QTableWidget::clicked, this, [this](const QModelIndex& cell) {
        // The point is kept relative to the cell's centre, so it still hits the same button if the
        // row moves before the timer fires: centre y 200 and release y 205 give 5, and a centre
        // moved to 272 gives 277.
        m_pendingClick = {taskAt(cell.row()), cell.column(), m_releasePoint - visualRect(cell).center()};
        // Starting again drops the earlier click: clicks on two rows at 0 and 150 ms run only the
        // second, at 350 ms.
        m_clickTimer.start(kClickDelayMs);
    });
    connect(this, &QTableWidget::cellDoubleClicked, this, &MusicTableWidget::onItemWidgetDoubleClicked);
}

void MusicTableWidget::mouseMoveEvent(QMouseEvent* event) {
    QTableWidget::mouseMoveEvent(event); // Over a cell, its delegate chooses the pointer.
    if (!indexAt(event->pos()).isValid())
        unsetCursor();
}

void MusicTableWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Stored before the base call, which emits clicked, and that handler reads it.
    m_releasePoint = event->pos();
    QTableWidget::mouseReleaseEvent(event);
}

void MusicTableWidget::leaveEvent(QEvent* event) {
    unsetCursor();
    QTableWidget::leaveEvent(event);
}

void MusicTableWidget::contextMenuEvent(QContextMenuEvent* event) {
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    const QRect cell = visualRect(index);
    showItemMenu(taskAt(index.row()), {cell.right() - 28, cell.center().y() - 12, 24, 24});
}

void MusicTableWidget::onItemWidgetClicked(const Click& click) {
    const int row = rowOf(click.task);
    if (row < 0)
        return;
    if (click.column == ActionColumn)
        handleActionCell(click);
    else if (click.column == StatusColumn && statusAt(row) == TaskFailed)
        retry(click.task);
    else
        openResult(click.task);
}

void MusicTableWidget::onItemWidgetDoubleClicked(int row) {
    // Without this the click that began the double click would run as well.
    m_clickTimer.stop();
    openResult(taskAt(row));
}

void MusicTableWidget::handleActionCell(const Click& click) {
    const QRect cell = visualItemRect(item(rowOf(click.task), ActionColumn));
    const QPoint point = cell.center() + click.fromCellCentre;
    const QRect menuArea = SONARO_SPACE::TableActionDelegate::buttonArea(cell);
    // Same size as the menu button and 32 pixels to its left; a click outside both does nothing.
    const QRect locationArea = menuArea.translated(-32, 0);
    if (locationArea.contains(point)) {
        openItemLocation(click.task.audioId);
        sendAnalyticsEvent("songs_location");
    } else if (menuArea.contains(point)) {
        showItemMenu(click.task, menuArea);
    }
}

void MusicTableWidget::showItemMenu(TaskKey task, const QRect& anchorInViewport) {
    auto* menu = new RoundedMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (statusAt(rowOf(task)) == TaskFailed)
        menu->addAction(tr("Retry"), this, [this, task] { retry(task); })->setObjectName("retryAction");
    // The key is resolved when the action is chosen; if the row has gone by then, rowOf gives -1
    // and removeItem emits nothing.
    const auto deleteTask = [this, task] {
        removeItem(rowOf(task));
        sendAnalyticsEvent("songs_more_delete");
        sendAnalyticsEvent("files_delete");
    };
    menu->addAction(tr("Delete"), this, deleteTask)->setObjectName("deleteAction");
    sendAnalyticsEvent("files_operations");
    menu->popupBelow(anchorInViewport.translated(viewport()->mapToGlobal({})));
}

/// A result that has gone or was cut short since the row became done makes the task one to retry.
void MusicTableWidget::openResult(TaskKey task) {
    const int row = rowOf(task);
    const AudioDealInfo* record = findSong(task.audioId);
    if (!isItemDone(row) || !record)
        return;
    if (!hasWholeOutputFiles(*record, task.modelType)) {
        qWarning() << "A result of the task is missing or cut short:" << task.audioId << task.modelType;
        storeStatus(row, TaskFailed);
        return;
    }
    emit sSelectItem(task.audioId, task.modelType);
}

void MusicTableWidget::retry(TaskKey task) {
    const int row = rowOf(task);
    const AudioDealInfo* record = findSong(task.audioId);
    if (!record || statusAt(row) != TaskFailed)
        return;
    // Set before the signal, so a receiver that marks the task as queued is not overwritten, and a
    // second retry stops at the check above.
    storeStatus(row, TaskProcessing);
    emit sRetryModel(record->id, record->file_path, task.modelType);
    sendAnalyticsEvent("queue_ins_retry");
}
