#pragma once

#include "mainwindow/AudioInfo.h"
#include "mainwindow/TaskKey.h"
#include "mainwindow/TaskRecords.h"

#include <QMainWindow>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

#include <deque>
#include <memory>
#include <optional>

class AddFileDialog;
class AudioImportWorker;
class ModelSelectWd;
class RuvidSeparationSdkRunner;
class Upgrade;

namespace curl_downloader {
class IDownloadManager;
}

namespace platform {
class InstanceRequest;
}

namespace Ui {
class RuvidRemoveMainWindow;
}

/// The program's one window, and the owner of what lives as long as it does: the import thread, the task runner, the
/// download manager and the tray icon. Each group of members below has a source file of its own. GUI thread only.
class RuvidRemoveMainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit RuvidRemoveMainWindow(QWidget* parent = nullptr);
    ~RuvidRemoveMainWindow() override;

    /// The byte through which a second start of the program asks this window to come forward. Not owned.
    void setShowRequest(platform::InstanceRequest* request) { showRequest = request; }
    void setStartHidden(bool hidden) { startHidden = hidden; }
    bool isStartHidden() const { return startHidden; }

public slots:
    /// Dialogs call it by name. Requests are not counted: the last one holds.
    void onIsShowMainMask(bool isShow);
    /// Imports the files and folders, then asks for a mode and queues a task for each song.
    void doAddFileAsync(const QStringList& dirOrFiles);

signals:
    void sOpenLoginDialog(const QString& email);
    void sOpenForgetPwdDialog();
    void sOpenSignupDialog();
    void sShowModelSelectDialog();
    void sShowAddSong(int id, int modelType, bool bshowTry);
    /// The task has ended, with or without results, or was found to have them already.
    void sStatusSearchResult(bool ret, int id, int modelType);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The frame: RuvidRemoveMainWindow.cpp
    void createMask();
    void connectTitleBar();
    void connectPages();
    void startTimers();
    void on500Timeout();
    bool takeShowRequest();
    void checkLoginWhenDue();
    void showQueuePage();
    void shutdownAndClose(QCloseEvent* event);

    // From files to tasks: MainWindowImport.cpp
    void startImportThread();
    void onAddFileClicked();
    void onFileDropped(QDropEvent* event);
    void onFileProcessed(const AudioInfo& info);
    void onImportFinished();
    void ensureDownloadManager();
    void ensureModelSelectDialog();
    void onOpenwModelSelectDialog();
    void createTasks(const QList<AudioInfo>& songs, int modelType);
    void createTaskSlice();
    void reportNewTasks(const NewTaskBatch& batch);
    static QString storeFailureReason(const QSqlError& error);
    void showNotice(const QString& text);
    void showFailure(const QString& text);
    void reportDamagedSongList(const QString& setAsidePath);
    /// Any thread: tells of damage met in the song list while the program runs.
    void watchSongListDamage();
    void reportDamageInUse(const QString& file);

    // The task queue: MainWindowTasks.cpp
    void connectRunner();
    void restoreTaskList();
    void enqueueTask(TaskKey task);
    static bool isTaskDone(TaskKey task);
    bool isTaskActive(TaskKey task) const { return runningTask == task || pendingTasks.contains(task); }
    void removePendingTask(TaskKey task) { pendingTasks.removeAll(task); }
    void clearRunningTask();
    bool reportIfDone(TaskKey task);
    void startSdkTask(TaskKey task);
    void startNextQueued();
    void finishTask(TaskKey task, bool hasResults);
    void abandonTask(TaskKey task);
    void showSplitSettingsTipOnce();
    void onSdkTaskStarted(int audioId, int modelType, const QString& sessionId, const QString& outputDir);
    void onSdkTaskProgress(int audioId, const QString& sessionId, int progress);
    void onSdkTaskCompleted(int audioId, int modelType, const QString& sessionId, const QString& outputDir);
    void onSdkTaskFailed(int audioId, int modelType, const QString& sessionId, int code, const QString& message);
    void onSdkTaskStopped(int audioId, int modelType);
    void onRetryModel(int id, const QString& inputFile, int modelType);
    void onDeleteTask(int id, int modelType, bool isSelected);
    void onDeleteNotStored(const QSqlError& error);
    void onSelectItemModel(int id, int modelType);

    // The account dialogs: MainWindowAccount.cpp
    void connectAccount();
    void onLoginBtnClicked();
    void onOpenLoginDialog(const QString& email);
    void onOpenForgetPwdDialog();
    void onOpenSignupDialog();
    void onOpenChangePwdDialog();
    void onUserChangePwd();

    // The tray, and what closing does: MainWindowTray.cpp
    void createTray();
    void retranslateTray();
    void onTrayActived(QSystemTrayIcon::ActivationReason reason);
    void onTrayClose();
    void onShowTrayWindow();
    void onShowTrayIcon();

    // The dialogs that the title bar leads to: MainWindowDialogs.cpp
    void onOpenAboutDialog();
    void onSettingPageShow();
    static void onChangeWebLanguage(const QString& language);
    void placeAboveCentre(QWidget* dialog) const;

    // The software update: MainWindowUpdate.cpp
    void connectUpgrade();
    void onCheckUpdate();
    void onManualCheckUpdate();
    void onNeedUpgrade();
    void showUpgradeDialog(const Upgrade* upgrade);

    std::unique_ptr<Ui::RuvidRemoveMainWindow> ui;
    platform::InstanceRequest* showRequest = nullptr;
    bool startHidden = false;
    QWidget* maskWidget = nullptr;
    QTimer refreshTimer;
    qint64 lastLoginCheckTime = 0; ///< Seconds since 1970.
    bool changeDefaultPwdOpen = false;
    bool updateCheckStarted = false;

    QSystemTrayIcon* trayIcon = nullptr;
    QAction* showWindowAction = nullptr;
    QAction* exitAction = nullptr;
    bool exitRequested = false;

    QThread* importThread = nullptr;
    AudioImportWorker* importWorker = nullptr; ///< Its thread deletes it on finishing.
    AddFileDialog* importDialog = nullptr;     ///< Exists, open or closed, exactly while an import runs.
    QList<AudioInfo> pendingImports;           ///< Wait for the choice of a mode.
    int skippedFileCount = 0;
    bool importCancelled = false;
    std::unique_ptr<curl_downloader::IDownloadManager> downloadManager;
    QPointer<ModelSelectWd> modelSelectDialog;
    std::deque<NewTaskBatch> taskBatches; ///< The first is being stored.

    RuvidSeparationSdkRunner* sdkRunner;
    QList<TaskKey> pendingTasks;
    std::optional<TaskKey> runningTask; ///< From its start until the runner's final signal.
    QString runningOutputDir;
    std::optional<TaskKey> shownTask; ///< On the result page.
};
