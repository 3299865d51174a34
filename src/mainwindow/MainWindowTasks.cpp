/*
 * Runs separation tasks one at a time. A new task starts at once if none is running and otherwise
 * waits in a list. The runner answers with signals, and whether a task completes, fails or is
 * stopped, its end goes through one function that frees the place, reports the status and starts
 * the next. Tasks are named by song and model together, and songs are looked up again at each
 * step, since the user can delete them while they wait or run.
 */
#include "ui_RuvidRemoveMainWindow.h"

#include "app/SonaroConfig.h"
#include "mainwindow/RuvidRemoveMainWindow.h"
#include "mainwindow/TaskEvents.h"
#include "mainwindow/TaskRecords.h"
#include "tasks/ModelTypeInfo.h"
#include "tasks/OutputFolders.h"
#include "tasks/RuvidSeparationSdkRunner.h"

#include <QDebug>

// The last three signals each end a task. If one of them were not connected, the place would stay
// taken and the waiting tasks would never start.
void RuvidRemoveMainWindow::connectRunner() {
    using Runner = RuvidSeparationSdkRunner;
    connect(sdkRunner, &Runner::sTaskStarted, this, &RuvidRemoveMainWindow::onSdkTaskStarted);
    connect(sdkRunner, &Runner::sTaskProgress, this, &RuvidRemoveMainWindow::onSdkTaskProgress);
    connect(sdkRunner, &Runner::sTaskCompleted, this, &RuvidRemoveMainWindow::onSdkTaskCompleted);
    connect(sdkRunner, &Runner::sTaskFailed, this, &RuvidRemoveMainWindow::onSdkTaskFailed);
    connect(sdkRunner, &Runner::sTaskStopped, this, &RuvidRemoveMainWindow::onSdkTaskStopped);
}

/// Starts nothing: a task without results shows as failed until the user retries it.
void RuvidRemoveMainWindow::restoreTaskList() {
    const std::vector<TaskListEntry> entries = storedTasks();
    // The page comes up before the rows are announced, and an empty list leaves the current page
    // as it is.
    if (!entries.empty())
        showQueuePage();
    for (const auto& [order, task] : entries)
        emit sShowAddSong(task.audioId, task.modelType, true);
}

void RuvidRemoveMainWindow::enqueueTask(TaskKey task) {
    // The order matters: an unknown song is dropped silently, a finished task is reported as done
    // without running again, and one that is already active is not entered twice.
    if (!findSong(task.audioId) || reportIfDone(task) || isTaskActive(task))
        return;
    if (!runningTask) {
        startSdkTask(task);
        return;
    }
    pendingTasks << task;
    // Only a waiting task is announced here; one that starts is announced when the runner says so.
    ui->queueSongWd->onTaskQueued(task.audioId, task.modelType);
}

/// A six-stem task is also done once another of its family is. One with a result cut short runs again.
bool RuvidRemoveMainWindow::isTaskDone(TaskKey task) {
    const AudioDealInfo* record = findSong(task.audioId);
    return record && hasWholeOutputFiles(*record, task.modelType);
}

// The folder belongs to the running task, so the two are cleared together.
void RuvidRemoveMainWindow::clearRunningTask() {
    runningTask.reset();
    runningOutputDir.clear();
}

// Has a side effect beyond the answer: for a finished task the success is sent to the views, so
// callers only have to skip it.
bool RuvidRemoveMainWindow::reportIfDone(TaskKey task) {
    const bool done = isTaskDone(task);
    if (done)
        emit sStatusSearchResult(true, task.audioId, task.modelType);
    return done;
}

void RuvidRemoveMainWindow::startSdkTask(TaskKey task) {
    SdkRunOptions options;
    // Other models keep the overlap that the options come with.
    if (usesSplitMode(task.modelType))
        options.num_overlap = SonaroConfig::instance()->splitModeFlag();

    // Set before the call, so that a signal sent during the start already finds the running task.
    runningTask = task;
    QString error;
    if (sdkRunner->startTask(task.audioId, task.modelType, options, &error))
        return;
    // A failed start is reported here and frees the place itself. It does not start the next task,
    // which is left to the loop in startNextQueued().
    clearRunningTask();
    qWarning() << "startSdkTask failed:" << error;
    emit sStatusSearchResult(false, task.audioId, task.modelType);
}

void RuvidRemoveMainWindow::startNextQueued() {
    // Goes on until a task really runs. With a deleted song, a finished task and a new one
    // waiting, the first is dropped, the second reported as done and the third started. A start
    // that fails leaves the place free, so the loop tries the next.
    while (!runningTask && !pendingTasks.isEmpty()) {
        const TaskKey task = pendingTasks.takeFirst();
        if (findSong(task.audioId) && !reportIfDone(task))
            startSdkTask(task);
    }
}

void RuvidRemoveMainWindow::finishTask(TaskKey task, bool hasResults) {
    // The place must be free before the next task is looked for, or the loop there would not run
    // at all.
    clearRunningTask();
    emit sStatusSearchResult(hasResults, task.audioId, task.modelType);
    startNextQueued();
}

/// The folder of a task that still has its row is left to the sweep at the next start.
void RuvidRemoveMainWindow::abandonTask(TaskKey task) {
    const AudioDealInfo* record = findSong(task.audioId);
    // Removed before finishTask(), which forgets the folder and may start a task with another one.
    if (!record || !record->hasModelType(task.modelType))
        removeOutputDir(runningOutputDir);
    finishTask(task, false);
}

/// While the button is out of sight the tip is saved for a later task.
void RuvidRemoveMainWindow::showSplitSettingsTipOnce() {
    if (SonaroConfig::instance()->getSplitSettingsTipShown() || !ui->queueSongWd->isVisible() || isMinimized())
        return;
    // Saved before the tip is shown, so it appears only once.
    SonaroConfig::instance()->setSplitSettingsTipShown(true);
    ui->queueSongWd->onShowSplitSettingsTip();
}

void RuvidRemoveMainWindow::onSdkTaskStarted(int audioId, int modelType, const QString& /*sessionId*/,
                                             const QString& outputDir) {
    // Kept for abandonTask(), as the signals for failure and stop bring no folder.
    runningOutputDir = outputDir;
    reportProcessStart(findSong(audioId), modelType);
    ui->queueSongWd->onBroadcastRetryStatus(audioId, modelType);
}

void RuvidRemoveMainWindow::onSdkTaskProgress(int audioId, const QString& /*sessionId*/, int progress) {
    // The signal names no model, so it is taken from the running task. Progress that arrives after
    // the task has ended is dropped.
    if (runningTask)
        ui->queueSongWd->onTaskProgress(audioId, runningTask->modelType, progress);
}

void RuvidRemoveMainWindow::onSdkTaskCompleted(int audioId, int modelType, const QString& /*sessionId*/,
                                               const QString& outputDir) {
    AudioDealInfo* record = findSong(audioId);
    // The song was deleted while its task ran. The results have no owner, so the task ends like an
    // abandoned one and its folder goes.
    if (!record) {
        abandonTask({audioId, modelType});
        return;
    }
    // The runner's success is not enough: if the results cannot be stored with the song, the task
    // is shown and reported as failed.
    const bool applied = storeTaskResults(*record, modelType, outputDir);
    reportProcessResult(modelType, applied);
    if (!applied)
        qWarning() << "SDK task completed but output files were not applied:" << audioId << modelType << outputDir;
    else if (usesSplitMode(modelType))
        showSplitSettingsTipOnce();
    finishTask({audioId, modelType}, applied);
}

void RuvidRemoveMainWindow::onSdkTaskFailed(int audioId, int modelType, const QString& /*sessionId*/, int code,
                                            const QString& message) {
    qWarning() << "SDK task failed:" << audioId << code << message;
    reportProcessResult(modelType, false);
    abandonTask({audioId, modelType});
}

void RuvidRemoveMainWindow::onSdkTaskStopped(int audioId, int modelType) {
    // Unlike a failure, a stop is not reported as a processing result.
    abandonTask({audioId, modelType});
}

void RuvidRemoveMainWindow::onRetryModel(int id, const QString& /*inputFile*/, int modelType) {
    // The input path is not needed, because the song is looked up by its id. The usual checks
    // apply, so retrying a finished task only reports it as done.
    enqueueTask({id, modelType});
}

void RuvidRemoveMainWindow::onDeleteTask(int id, int modelType, bool isSelected) {
    const TaskKey task{id, modelType};
    // Taken off the waiting list first, so that the end of another task cannot start it.
    removePendingTask(task);
    // The result page is left if it shows the deleted task, since that page would have nothing
    // behind it.
    if ((isSelected || shownTask == task) && ui->stackedWd->currentWidget() == ui->dealSongWdpage)
        showQueuePage();

    // The runner's final signal follows, and starts the next task.
    QString error;
    if (runningTask == task && !sdkRunner->stopTaskForAudio(id, &error))
        qWarning() << "stop sdk task failed:" << id << modelType << error;
}

void RuvidRemoveMainWindow::onDeleteNotStored(const QSqlError& error) {
    qWarning() << "Failed to store a deletion:" << error.text();
    showFailure(
        tr("The task was not deleted, because the song list could not store that. %1").arg(storeFailureReason(error)));
}

void RuvidRemoveMainWindow::onSelectItemModel(int id, int modelType) {
    // Remembered so that deleting this task later can leave the page.
    shownTask = {id, modelType};
    reportViewResults(modelType);
    ui->stackedWd->setCurrentWidget(ui->dealSongWdpage);
    ui->dealSongPlayerWd->loadTask(id, modelType);
}
