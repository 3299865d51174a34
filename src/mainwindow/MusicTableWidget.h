#pragma once

#include "mainwindow/TaskCells.h"
#include "mainwindow/TaskKey.h"

#include <QTableWidget>
#include <QTimer>

#include <map>

class AudioDealInfo;

/// The list of tasks, by ascending order value. It is as high as its visible rows, up to the room in its parent.
///
/// Rows come and go while a click waits or the menu is open, so both hold on to a TaskKey and never to a row number.
class MusicTableWidget : public QTableWidget {
    Q_OBJECT

public:
    explicit MusicTableWidget(QWidget* parent = nullptr);

    static QString modelTypeName(int modelType);

    /// True when the row is new. `bshowTry` has a new row without results start as failed instead of processing.
    bool addOrShowItem(const AudioDealInfo* info, int modelType, bool bshowTry);
    /// Reads the row again from the record; it becomes done when the results exist. Mode 0 is all of the song's.
    void refreshItems(const AudioDealInfo* info, int modelType);
    void setItemStatus(int id, int modelType, QueueTaskStatus status);
    void setItemProgress(int id, int modelType, int progress);
    /// Asks for the row's task to be deleted with `sDeleteMenuRequested`. The row stays until `dropItem`.
    void removeItem(int row);
    void dropItem(TaskKey task);
    void clearItems();

    /// Shows only the rows whose title holds the keyword, in any case, and returns their number.
    int filterItems(const QString& keyword);

    /// -1 when the task has no row.
    int findRow(int id, int modelType) const;
    /// The first row of the song; -1 when it has none.
    int findRowById(int id) const;
    int itemModelType(int row) const;
    bool isItemDone(int row) const;
    /// False without any row.
    bool allRowsHidden() const;

    void refreshLayout();

signals:
    void sDeleteMenuRequested(int deleteID, int modelType, bool isSelected);
    void sRetryModel(int id, const QString& fileName, int modelType);
    void sSelectItem(int id, int modelType);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Click {
        TaskKey task;
        int column = -1;
        QPoint fromCellCentre;
    };

    // Rows and looks: MusicTableWidget.cpp
    void setUpView();
    void retranslateTable();
    int insertItem(qint64 order, TaskKey task);
    void fillRow(int row, const AudioDealInfo& info);
    void updateItemStatus(int row, const AudioDealInfo& info);
    void storeStatus(int row, QueueTaskStatus status, int progress = 0);
    QVariant cellData(int row, int column, int role) const;
    QueueTaskStatus statusAt(int row) const;
    TaskKey taskAt(int row) const;
    int rowOf(TaskKey task) const { return findRow(task.audioId, task.modelType); }
    void adjustTableHeight();
    void updateColumnWidths();
    void applyRoundedMask();

    // The mouse and the row menu: MusicTableActions.cpp
    void initConnections();
    void onItemWidgetClicked(const Click& click);
    void onItemWidgetDoubleClicked(int row);
    void handleActionCell(const Click& click);
    void showItemMenu(TaskKey task, const QRect& anchorInViewport);
    void openResult(TaskKey task);
    void retry(TaskKey task);

    std::map<TaskKey, QTableWidgetItem*> m_titleItems;
    QTimer m_clickTimer; ///< Gives a click the time to become a double click.
    Click m_pendingClick;
    QPoint m_releasePoint;
};
