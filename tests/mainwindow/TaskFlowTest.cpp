/*
 * These tests drive the main window with a real worker process and read the task table, the stored
 * records and the output folders. The fixture halts a worker as soon as the runner reports its
 * start, so a task stays in processing until the test resumes the worker with SIGCONT or ends it
 * with SIGKILL. The table can therefore be checked between two steps without racing the worker.
 * Signals go to the process found at the latest reported start.
 */
#include "app/SonaroConfig.h"
#include "mainwindow/WindowTest.h"
#include "models/ModelSelectWd.h"
#include "platform/Folders.h"
#include "support/FakeWorker.h"
#include "support/Files.h"
#include "support/Processes.h"
#include "tasks/ModelInstallStore.h"
#include "tasks/ModelTypeInfo.h"
#include "tasks/OutputFolders.h"
#include "tasks/RuvidSeparationSdkRunner.h"
#include "tasks/SonaroDatabase.h"
#include "widgets/AutoCloseMessageBox.h"
#include "widgets/BubbleTipsWidget.h"

#include <QFile>
#include <QLabel>

#include <csignal>
#include <filesystem>
#include <optional>

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Runs the real worker, and halts each one as it starts, so that the test decides how it ends.
class TaskFlow : public WindowTest {
protected:
    // The model file has to be in place before the window opens and a task can ask for it. The
    // start handler is connected to a runner that exists only once the window does.
    TaskFlow() {
        const auto models = platform::ExecutableFolder().parent_path() / "models";
        WriteFile(toPath(resolveModelPath(ModelType::RuvidRemover)) / "model.onnx",
                  ReadFile(models / toPath(modelNameForType(ModelType::RuvidRemover)) / "model.onnx"));
        openWindow();
        QObject::connect(window().findChild<RuvidSeparationSdkRunner*>(), &RuvidSeparationSdkRunner::sTaskStarted,
                         [this] {
                             m_worker = FindChildProcess(static_cast<int>(qApp->applicationPid()), "quarnel");
                             signalWorker(SIGSTOP);
                         });
    }

    /// `beforeStart` runs as the mode is chosen.
    void addAndStart(
        const QStringList& paths, const std::function<void()>& beforeStart = [] {}) {
        // The dialog handler is registered before the files are added, since the dialog appears as
        // a result of adding them. The flag is set only after the click has returned, so whatever
        // the click does directly is finished when the wait ends.
        bool started = false;
        whenShown<ModelSelectWd>([&](QWidget& dialog) {
            beforeStart();
            click(dialog, "startBtn");
            started = true;
        });
        window().doAddFileAsync(paths);
        ASSERT_TRUE(waitUntil([&] { return started; }));
    }

    void signalWorker(int signal) const {
        // A pid of 0 would make kill signal the test's own process group, and -1 every process it
        // may reach. The assertion leaves only this helper; the calling test runs on.
        ASSERT_GT(m_worker, 0);
        kill(m_worker, signal);
    }

    // Compares the whole list, so the number and order of rows must match too, not just one
    // status.
    bool statusesBecome(const QList<int>& wanted) {
        return waitUntil([&] { return statuses() == wanted; });
    }

    static std::vector<std::string> outputFolders() { return NamesIn(toPath(sdkOutputRoot())); }

    const QStringList songs{writeSong("a.wav", 10), writeSong("b.wav", 10), writeSong("c.wav", 10)};

private:
    int m_worker = 0;
};

// Killing the worker of a.wav fails row 0 and starts b.wav. The retried a.wav keeps its row but
// queues behind c.wav, so the finishing order is b, c, a.
TEST_F(TaskFlow, SongsRunOneAtATimeInOrderAndAKilledWorkerFailsOnlyItsOwnRow) {
    addAndStart(songs);
    EXPECT_THAT(titles(), ElementsAre("a.wav", "b.wav", "c.wav"));
    EXPECT_THAT(statuses(), ElementsAre(TaskProcessing, TaskQueued, TaskQueued));

    signalWorker(SIGKILL);
    ASSERT_TRUE(statusesBecome({TaskFailed, TaskProcessing, TaskQueued}));
    choose(openRowMenu(0), "retryAction");
    EXPECT_THAT(statuses(), ElementsAre(TaskQueued, TaskProcessing, TaskQueued));

    // Each pass resumes the one halted worker. The next task's worker is halted in turn, so the
    // expected statuses hold still while they are compared.
    for (const QList<int>& next : QList<QList<int>>{{TaskQueued, TaskDone, TaskProcessing},
                                                    {TaskProcessing, TaskDone, TaskDone},
                                                    {TaskDone, TaskDone, TaskDone}}) {
        signalWorker(SIGCONT);
        ASSERT_TRUE(statusesBecome(next));
    }
    EXPECT_NE(shownWindow<BubbleTipsWidget>(), nullptr);
    const QStringList events = sentEvents();
    // Four starts are three songs plus one retry. They split into one failure and three successes,
    // while the tip is counted once for all three.
    EXPECT_EQ(events.count("process_files_Ruvid_Remover"), 4);
    EXPECT_EQ(events.count("process_files_Ruvid_Remover_failed"), 1);
    EXPECT_EQ(events.count("process_files_Ruvid_Remover_success"), 3);
    EXPECT_EQ(events.count("split_settings_tip_show"), 1);

    // A newly opened window has to show the finished tasks from what was stored.
    openWindow();
    EXPECT_THAT(statuses(), ElementsAre(TaskDone, TaskDone, TaskDone));
}

TEST_F(TaskFlow, RetryRunsATaskAgainWhoseResultWasCutShort) {
    addAndStart({songs[0]});
    signalWorker(SIGCONT);
    ASSERT_TRUE(statusesBecome({TaskDone}));
    const QString result = SonaroDatabase::instance()->findRecordByPath(songs[0])->instrumental_path;
    // Half the file is left in place, so a check that it merely exists would not notice the
    // damage.
    std::filesystem::resize_file(toPath(result), std::filesystem::file_size(toPath(result)) / 2);

    // Clicking the title is what turns the finished task into a failed one, which makes the retry
    // possible.
    clickCell(0, TitleColumn);
    ASSERT_TRUE(statusesBecome({TaskFailed}));
    choose(openRowMenu(0), "retryAction");
    EXPECT_THAT(statuses(), ElementsAre(TaskProcessing));
    signalWorker(SIGCONT);
    ASSERT_TRUE(statusesBecome({TaskDone}));
    EXPECT_TRUE(hasWholeOutputFiles(*SonaroDatabase::instance()->findRecordByPath(songs[0]), ModelType::RuvidRemover));
}

// Row 1 goes first so that a.wav keeps index 0 for the second deletion. The worker of a.wav is
// halted at that point, so stopping it must not depend on the process answering.
TEST_F(TaskFlow, DeletingTakesATaskOutOfTheQueueOrStopsItsWorker) {
    addAndStart(songs);
    deleteRow(1);
    deleteRow(0);
    ASSERT_TRUE(statusesBecome({TaskProcessing}));
    EXPECT_THAT(titles(), ElementsAre("c.wav"));

    deleteRow(0);
    // Deleting the last task must also clear its output and its process, which may take a moment,
    // hence the wait. The user's own song file stays.
    EXPECT_TRUE(waitUntil([] { return outputFolders().empty() && !HasChildProcess(); }));
    EXPECT_EQ(SonaroDatabase::instance()->rowCount(), 0);
    EXPECT_TRUE(shows("homeWdPage"));
    EXPECT_TRUE(QFile::exists(songs[0]));
}

TEST_F(TaskFlow, ARefusedStartFailsItsRowAndTheQueueGoesOn) {
    addAndStart(songs);
    // The song vanishes while it is queued, so its start is refused only when its turn comes after
    // a.wav.
    QFile::remove(songs[1]);
    signalWorker(SIGCONT);
    EXPECT_TRUE(statusesBecome({TaskDone, TaskFailed, TaskProcessing}));
}

TEST_F(TaskFlow, AKnownTaskIsNotCreatedAgainAndANewBatchComesFirst) {
    addAndStart({songs[0]});
    // The batch names a.wav, which is already a task, and b.wav twice. Only b.wav and c.wav become
    // new rows, placed above a.wav, which goes on processing undisturbed.
    addAndStart({songs[1], songs[0], songs[2], songs[1]});
    EXPECT_THAT(titles(), ElementsAre("b.wav", "c.wav", "a.wav"));
    EXPECT_THAT(statuses(), ElementsAre(TaskQueued, TaskQueued, TaskProcessing));
    ASSERT_NE(shownWindow<AutoCloseMessageBox>(), nullptr);
    EXPECT_TRUE(child<QLabel>(window(), "msgText").text().startsWith("This file has already been processed."));
}

TEST_F(TaskFlow, WhatCannotBeStoredIsNeitherShownAsDoneNorAdded) {
    addAndStart({songs[0]});
    // The table breaks while the worker is halted, so the separation itself can finish but its
    // result cannot be recorded. The task then counts as failed and its output folder is removed.
    breakSongTable();
    signalWorker(SIGCONT);
    EXPECT_TRUE(statusesBecome({TaskFailed}));
    EXPECT_THAT(outputFolders(), IsEmpty());

    addAndStart({songs[1]});
    EXPECT_THAT(titles(), ElementsAre("a.wav"));
    EXPECT_FALSE(HasChildProcess());
    EXPECT_THAT(failureToasts(), ElementsAre("1 song could not be stored and was not added to the task list. The song "
                                             "list reported: no such table: sonaro_files"));
}

TEST_F(TaskFlow, SongsThatCannotBeStoredAreToldOfOnceWithTheirNumberAndWhy) {
    std::optional<FileSizeLimit> fullDisk;
    // The limit is set once the dialog is up, so it affects storing the songs but not opening the
    // window or the dialog. The optional outlives the callback and keeps the limit until the
    // reset.
    addAndStart(songs, [&] { fullDisk.emplace(0); });
    fullDisk.reset();
    EXPECT_THAT(failureToasts(), ElementsAre("3 songs could not be stored and were not added to the task list. The "
                                             "data folder cannot be written to."));
    EXPECT_EQ(table().rowCount(), 0);
    EXPECT_FALSE(HasChildProcess());
    EXPECT_EQ(SonaroDatabase::instance()->recordCount(), 0);
}

/// Many songs are stored and shown a slice at a time, and the window answers in between.
TEST_F(TaskFlow, ManySongsReachTheQueueInImportOrderWhileTheWindowGoesOnAnswering) {
    constexpr int kSongs = 250;
    const std::filesystem::path folder = NewFolder();
    QStringList paths;
    QStringList names;
    for (int song = 0; song < kSongs; ++song) {
        // Names count down from 250.wav to 001.wav, so a table sorted by name could not pass for
        // one in import order.
        names << QString("%1.wav").arg(kSongs - song, 3, 10, QChar('0'));
        paths << toQString(folder / toPath(names.back()));
        // Hard links give 250 distinct paths without copying the sound 250 times.
        std::filesystem::create_hard_link(toPath(songs[0]), toPath(paths.back()));
    }
    QList<int> rowsSeen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { rowsSeen << table().rowCount(); });
    // A zero timer fires whenever the event loop is free. Seeing a row count strictly between 0
    // and 250 proves that the loop ran while rows were still being added.
    watch.start(0);
    addAndStart(paths);
    ASSERT_TRUE(waitUntil([&] { return table().rowCount() == kSongs; }));
    EXPECT_EQ(titles(), names);
    EXPECT_THAT(rowsSeen, testing::Contains(testing::AllOf(testing::Gt(0), testing::Lt(kSongs))));
}

TEST_F(TaskFlow, ClosingStopsTheWorkerAndUnfinishedTasksReturnAsFailed) {
    addAndStart(songs);
    // Closing must not stop to ask, as nothing here would answer the dialog.
    Config::instance()->setSettingHideCloseTipDialog(true);
    EXPECT_TRUE(window().close());
    // There is no wait here, so the worker and its output must be gone by the time close returns.
    EXPECT_FALSE(HasChildProcess());
    EXPECT_THAT(outputFolders(), IsEmpty());

    openWindow();
    // The two songs that never started come back as failed as well, and nothing restarts by
    // itself.
    EXPECT_THAT(statuses(), ElementsAre(TaskFailed, TaskFailed, TaskFailed));
    EXPECT_FALSE(HasChildProcess());
}

} // namespace
} // namespace test
