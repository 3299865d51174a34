#pragma once

#include <QPointer>
#include <QSqlError>
#include <QWidget>

#include <memory>

class BubbleTipsWidget;

namespace Ui {
class QueueSongWd;
}

/// The queue page: the task table under a band with the add button, the split settings, the counter and the search.
class QueueSongWd : public QWidget {
    Q_OBJECT

public:
    explicit QueueSongWd(QWidget* parent = nullptr);
    ~QueueSongWd() override;

public slots:
    void onShowAddSong(int id, int modelType, bool bshowTry);
    /// The task has ended, with or without results.
    void onStatusSearchResult(bool ret, int id, int modelType);
    void onSearchBtnClicked();
    /// The table has removed the row; this removes the task's results and takes it out of the song's record.
    void onDeleteMenuRequested(int deleteID, int modelType, bool isSelected);
    void onRetryStatus(int id, const QString& inputFile, int modelType);
    void onLineEditTextChanged();
    /// The task's worker has started.
    void onBroadcastRetryStatus(int id, int modelType);
    void onTaskQueued(int id, int modelType);
    void onTaskProgress(int id, int modelType, int progress);
    void onOverlapNumBtnClicked();
    void onShowSplitSettingsTip();

signals:
    void sAddFiles();
    /// The deletion is stored and the row is gone. The record is without the mode, or gone with its last task.
    void sBroadcastDeleteMenuRequested(int deleteID, int modelType, bool isSelected);
    /// Nothing was deleted, because the song list could not store the deletion.
    void sDeleteNotStored(const QSqlError& error);
    void sBroadcastRetryStatus(int id, const QString& inputFile, int modelType);
    void sBroadcastSelectItem(int id, int modelType);
    void sEmptyList();

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void updateControls();
    void showEmptyStateText();
    void showSongCount(int count);
    void closeTip();

    std::unique_ptr<Ui::QueueSongWd> ui;
    QPointer<BubbleTipsWidget> m_tip;
};
