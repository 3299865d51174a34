/*
 * Takes files from the file dialog or a drop through to stored, queued tasks. A worker on its own
 * thread examines the files and reports each song, which the window collects. When the worker is
 * finished, the model dialog asks once for all collected songs, and the choice turns them into a
 * batch. Batches are stored slice by slice on the GUI thread, with the event loop running in
 * between, and each stored song is handed to the task queue. One import runs at a time, and its
 * dialog's pointer serves as the mark for that.
 */
#include "ui_RuvidRemoveMainWindow.h"

#include "app/GAnalytics.h"
#include "app/SonaroConfig.h"
#include "mainwindow/AddFileDialog.h"
#include "mainwindow/AudioImportWorker.h"
#include "mainwindow/RuvidRemoveMainWindow.h"
#include "mainwindow/TaskRecords.h"
#include "models/ModelSelectWd.h"
#include "models/downloader/DownloadManager.h"
#include "tasks/SonaroDatabase.h"
#include "widgets/AutoCloseFailedBox.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/FileDialogs.h"
#include "widgets/WindowPlacement.h"

#include <QDebug>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QThread>

#include <utility>

namespace {

/// Lets the import's summary be seen before the model dialog opens.
constexpr int kSummaryHeadStartMs = 520;

/// Each is one transaction and a small part of a second.
constexpr int kSongsPerSlice = 100;

} // namespace

void RuvidRemoveMainWindow::startImportThread() {
    // Signals that cross threads are queued, and Qt can copy their arguments only for registered
    // types.
    qRegisterMetaType<AudioInfo>("AudioInfo");
    importThread = new QThread(this);
    // Has no parent, because an object with a parent cannot be moved to another thread.
    importWorker = new AudioImportWorker;
    importWorker->moveToThread(importThread);
    // The worker belongs to the thread, so its deletion is tied to the thread's end and not to the
    // window.
    connect(importThread, &QThread::finished, importWorker, &QObject::deleteLater);

    connect(importWorker, &AudioImportWorker::fileProcessed, this, &RuvidRemoveMainWindow::onFileProcessed);
    // With the window as context the lambda runs on the GUI thread, so the counter needs no lock.
    connect(importWorker, &AudioImportWorker::unsupportedFileEncountered, this, [this] { ++skippedFileCount; });
    connect(importWorker, &AudioImportWorker::finished, this, &RuvidRemoveMainWindow::onImportFinished);
    connect(this, &RuvidRemoveMainWindow::sShowModelSelectDialog, &RuvidRemoveMainWindow::onOpenwModelSelectDialog);
    importThread->start();
}

void RuvidRemoveMainWindow::onAddFileClicked() {
    sendAnalyticsEvent("home_upload_songs");
    // sender() tells the queue page from the home page; it is set only while a slot is being
    // called by a signal.
    sendAnalyticsEvent(sender() == ui->queueSongWd ? "add_files_Queue" : "add_files_home");
    const QString filter =
        AudioImportWorker::fileDialogFilter(AudioImportWorker::audioSuffixes() + AudioImportWorker::videoSuffixes());
    SonaroConfig* config = SonaroConfig::instance();
    const QStringList files = chooseFiles(this, tr("Select files"), config->getLastFileDir(), filter);
    if (files.isEmpty())
        return;
    config->setLastFileDir(QFileInfo(files.first()).absolutePath());
    doAddFileAsync(files);
}

void RuvidRemoveMainWindow::onFileDropped(QDropEvent* event) {
    sendAnalyticsEvent("add_files_drag");
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty())
        return;
    QStringList unknown;
    for (const QUrl& url : urls) {
        // Files that already have a record are left out without a word. Those chosen in the file
        // dialog do not pass this check here.
        if (!SonaroDatabase::instance()->findRecordByPath(url.toLocalFile()))
            unknown << url.toLocalFile();
    }
    doAddFileAsync(unknown);
}

// While an import is running, a further request only brings its dialog to the front, and the files
// of that request are dropped. Songs still waiting for a model choice are not cleared here, so
// they join the new ones.
void RuvidRemoveMainWindow::doAddFileAsync(const QStringList& dirOrFiles) {
    if (importDialog) {
        importDialog->raise();
        importDialog->activateWindow();
        return;
    }
    skippedFileCount = 0;
    importCancelled = false;
    sendAnalyticsEvent("file_import");

    importDialog = new AddFileDialog(this);
    placeAboveCentre(importDialog);
    connect(importWorker, &AudioImportWorker::progressUpdated, importDialog, &AddFileDialog::onProgressUpdated);
    connect(importDialog, &AddFileDialog::stop, this, [this] {
        importCancelled = true;
        pendingImports.clear();
        // Called directly from the GUI thread: a queued call would wait until the worker had gone
        // through its files.
        importWorker->cancel();
    });
    // Reset before the work is queued. Done later on the worker's thread, it could wipe out a stop
    // pressed in the meantime.
    importWorker->resetCancel();
    QMetaObject::invokeMethod(importWorker, "processFiles", Qt::QueuedConnection, Q_ARG(QStringList, dirOrFiles));

    // Without a loop of its own: the program that files were dragged from waits until the drop has returned.
    importDialog->setModal(true);
    importDialog->show();
}

void RuvidRemoveMainWindow::onFileProcessed(const AudioInfo& info) {
    // Results that were already on their way when the user pressed stop still arrive here and must
    // not refill the list.
    if (!importCancelled)
        pendingImports << info;
}

void RuvidRemoveMainWindow::onImportFinished() {
    // The pointer is null before the dialog's destructor runs. This happens for a stopped import
    // as well, and only from here on can another one start.
    delete std::exchange(importDialog, nullptr);
    if (importCancelled)
        return;
    if (skippedFileCount > 0) {
        sendAnalyticsEvent("add_files_format_limit");
        showNotice(tr("%1 files added. %2 files skipped (unsupported format or invalid).")
                       .arg(pendingImports.size())
                       .arg(skippedFileCount));
    }
    if (!pendingImports.isEmpty())
        QTimer::singleShot(skippedFileCount > 0 ? kSummaryHeadStartMs : 0, this,
                           &RuvidRemoveMainWindow::sShowModelSelectDialog);
}

void RuvidRemoveMainWindow::ensureDownloadManager() {
    if (!downloadManager)
        downloadManager = curl_downloader::CreateDownloadManager();
}

void RuvidRemoveMainWindow::ensureModelSelectDialog() {
    // The dialog is given a bare pointer to the manager, so the manager has to be there first.
    ensureDownloadManager();
    if (!modelSelectDialog)
        modelSelectDialog = new ModelSelectWd(downloadManager.get(), this);
}

void RuvidRemoveMainWindow::onOpenwModelSelectDialog() {
    ensureModelSelectDialog();
    if (modelSelectDialog->isVisible())
        return; // A second import has finished meanwhile; the one choice holds for both.
    modelSelectDialog->refresh();
    centerOverWidget(this, modelSelectDialog);
    // The songs are taken after the dialog has closed, so those of an import that finished while
    // it was open are included. The exchange leaves the list empty for the next import.
    if (modelSelectDialog->exec() == QDialog::Accepted)
        createTasks(std::exchange(pendingImports, {}), modelSelectDialog->selectedModelType());
    else if (!modelSelectDialog->isBusy())
        pendingImports.clear();
}

/// The batch waits for those before it, so that its order values come after theirs.
void RuvidRemoveMainWindow::createTasks(const QList<AudioInfo>& songs, int modelType) {
    // A batch in the list means that a slice is running or a timer for the next one is set. Only
    // the first batch may therefore start the chain; a second start would interleave two.
    taskBatches.emplace_back(songs, modelType);
    if (taskBatches.size() == 1)
        createTaskSlice();
}

/// A few songs are done at once; many take turns with the events that came in meanwhile.
void RuvidRemoveMainWindow::createTaskSlice() {
    // Stays valid while batches are appended behind it, but not past pop_front(), which is why the
    // report comes first. A batch of 250 songs needs three turns, of 100, 100 and 50.
    NewTaskBatch& batch = taskBatches.front();
    for (const AudioDealInfo* record : batch.storeSlice(kSongsPerSlice)) {
        // Checked for each stored song, so a batch that stores nothing leaves the home page up,
        // and a user on another page is not pulled away.
        if (ui->stackedWd->currentWidget() == ui->homeWdPage)
            showQueuePage();
        // The row is announced before the task is queued, because queueing may at once report a
        // status for that row.
        emit sShowAddSong(record->id, batch.modelType(), false);
        enqueueTask({record->id, batch.modelType()});
    }
    if (batch.done()) {
        reportNewTasks(batch);
        taskBatches.pop_front();
    }
    // Looks at the list after the pop, so one timer serves both the rest of this batch and the
    // start of the next.
    if (!taskBatches.empty())
        QTimer::singleShot(0, this, &RuvidRemoveMainWindow::createTaskSlice);
}

void RuvidRemoveMainWindow::reportNewTasks(const NewTaskBatch& batch) {
    // A failure goes before the notice about known songs: at most one message is shown for a
    // batch.
    if (batch.unstoredCount() > 0) {
        qWarning() << "Failed to store the tasks of" << batch.unstoredCount() << "songs:" << batch.failure().text();
        showFailure(
            tr("%n song(s) could not be stored and were not added to the task list. %1", nullptr, batch.unstoredCount())
                .arg(storeFailureReason(batch.failure())));
    } else if (batch.metKnownTask()) {
        showNotice(tr("This file has already been processed.You can find it in your task list."));
    }
}

QString RuvidRemoveMainWindow::storeFailureReason(const QSqlError& error) {
    switch (writeFailureOf(error)) {
    case WriteFailure::DiskFull:
        return tr("The disk that holds the data folder is full.");
    case WriteFailure::NotWritable:
        return tr("The data folder cannot be written to.");
    case WriteFailure::Other:
        break;
    }
    // Other failures have no wording of their own, so the database's text is passed on.
    return tr("The song list reported: %1").arg(error.databaseText());
}

void RuvidRemoveMainWindow::showNotice(const QString& text) {
    AutoCloseMessageBox::showNotice(text, this, AutoCloseMessageBox::kDarkStyle);
}

void RuvidRemoveMainWindow::showFailure(const QString& text) {
    AutoCloseFailedBox::showMessage(text, geometry(), this, false);
}
