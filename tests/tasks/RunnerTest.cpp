/*
 * Drives RuvidSeparationSdkRunner, mostly with fake worker processes, and checks which signals,
 * errors and output folders the different ends of a task leave behind. The fixture stores two
 * songs, marks one model as installed and connects the runner's signals to its own fields. A test
 * picks the worker's behaviour with start and then waits in awaitEnding for the final signal. The
 * .sdk_incomplete file links the runner to the later sweep: it marks the folder while a task runs
 * and goes once a completion has been handled.
 */
#include "support/FakeWorker.h"
#include "support/Files.h"
#include "support/PrivateHome.h"
#include "support/Qt.h"
#include "tasks/ModelInstallStore.h"
#include "tasks/ModelType.h"
#include "tasks/OutputFolders.h"
#include "tasks/RuvidSeparationSdkRunner.h"
#include "tasks/SonaroDatabase.h"
#include "tasks/client/RuvidSeparationClient.h"

#include <QCoreApplication>
#include <QDir>

#include <gmock/gmock.h>

namespace fs = std::filesystem;
using namespace testing;

namespace {

using Runner = RuvidSeparationSdkRunner;
constexpr int kMode = ModelType::DrumRemover;

std::vector<std::string> outputFolders() {
    return test::NamesIn(test::toPath(sdkOutputRoot()));
}

bool isMarked(const QString& folder) {
    return QFile::exists(folder + "/.sdk_incomplete");
}

/// The songs have the ids 1 and 2.
struct TaskRunner : Test {
    // The schema must exist before the songs are stored, and storing them in this order gives them
    // the ids 1 and 2. Of the models, the one for kMode alone is marked as installed; the refusal
    // test relies on NoiseRemover having none.
    TaskRunner() {
        SonaroDatabase::instance()->initSchema();
        for (const char* name : {"it's %2 歌.mp3", "b.mp3"}) {
            auto* record = new AudioDealInfo{.file_path = test::toQString(test::WriteFile(workers / name, ""))};
            SonaroDatabase::instance()->upsertRecord(record);
            SonaroDatabase::instance()->cacheRecord(record);
        }
        restart();
        markModelInstallComplete(resolveModelPath(kMode));
    }

    ~TaskRunner() override {
        // This body runs before the members are destroyed, so a runner that still exists can go on
        // handling its worker's exit during the wait.
        EXPECT_TRUE(test::waitUntil([] { return !test::HasChildProcess(); }));
    }

    void restart() {
        // The new runner is built before the assignment destroys the old one, whose connections go
        // with it. The factory captures this, so the fixture has to outlive the runner.
        runner = std::make_unique<Runner>(
            [this] { return std::make_unique<zqm::sdk::RuvidSeparationClient>(zqm::sdk::ClientSettings{workers}); });
        // Without a receiver object Qt calls these lambdas directly in the emitting thread, so the
        // fields are set before the emitting code goes on.
        QObject::connect(runner.get(), &Runner::sTaskStarted,
                         [this](int, int, const QString&, const QString& folder) { outputDir = folder; });
        QObject::connect(runner.get(), &Runner::sTaskProgress,
                         [this](int, const QString&, int percent) { progress = percent; });
        QObject::connect(runner.get(), &Runner::sTaskCompleted,
                         [this](int id, int mode, const QString&, const QString& folder) {
                             EXPECT_TRUE(isMarked(folder)) << "unmarked before its receivers have stored it";
                             end(id, mode, "completed");
                         });
        QObject::connect(runner.get(), &Runner::sTaskStopped, [this](int id, int mode) { end(id, mode, "stopped"); });
        QObject::connect(runner.get(), &Runner::sTaskFailed,
                         [this](int id, int mode, const QString&, int code, const QString& message) {
                             end(id, mode, QString("failed %1 %2").arg(code).arg(message));
                         });
    }

    void end(int audioId, int modelType, const QString& how) {
        EXPECT_EQ(modelType, kMode);
        EXPECT_FALSE(runner->isAudioRunning(audioId));
        endings << QString::number(audioId) + ' ' + how;
    }

    bool start(int audioId, const char* behaviour) {
        test::InstallFakeWorker(workers, behaviour);
        return runner->startTask(audioId, kMode, &error);
    }

    /// The final signals since the last call, once there is one.
    QString awaitEnding() {
        EXPECT_TRUE(test::waitUntil([this] { return !endings.isEmpty(); }));
        // exchange empties the list, so the next call waits for new signals. Endings that arrived
        // together come back joined, which makes an unexpected extra one visible.
        return std::exchange(endings, {}).join(", ");
    }

    // Holds the songs and is also the directory where the client looks for its worker executable.
    const fs::path workers = test::NewFolder("workers");
    std::unique_ptr<Runner> runner;
    QStringList endings;
    QString outputDir;
    QString error;
    int progress = 0;
};

TEST_F(TaskRunner, EachEndHasItsSignalAndOnlyACompletedTaskLeavesItsFolderUnmarked) {
    QStringList completed;
    for (const auto& [behaviour, ending] : {std::pair{"completes", "1 completed"},
                                            {"completes-without-id", "1 completed"},
                                            {"fails", "1 failed -1 No luck."},
                                            {"crashes", "1 failed -1 Worker process exited unexpectedly."}}) {
        // Reset so that the 40 checked below must come from this task and not from the one before.
        progress = 0;
        ASSERT_TRUE(start(1, behaviour)) << error;
        EXPECT_TRUE(isMarked(outputDir));
        EXPECT_EQ(awaitEnding(), ending);
        EXPECT_EQ(progress, 40);
        if (!isMarked(outputDir))
            completed << QDir(outputDir).dirName();
    }
    // Four tasks ran and four folders remain, two of them without a mark. The sweep then has to
    // remove the two marked folders, but neither the unmarked ones nor the plain file written next
    // to them.
    ASSERT_EQ(completed.size(), 2);
    EXPECT_THAT(outputFolders(), AllOf(SizeIs(4), Each(MatchesRegex("1_4_[0-9a-f]{32}_[0-9]{8}_[0-9]{6}_[0-9]{3}"))));

    test::WriteFile(test::toPath(sdkOutputRoot()) / "a file", "");
    sweepOutputDirs(sdkOutputRoot(), {});
    EXPECT_THAT(outputFolders(), ElementsAre(completed[0].toStdString(), completed[1].toStdString(), "a file"));
}

TEST_F(TaskRunner, AStopEndsThatTaskAndNoOther) {
    ASSERT_TRUE(start(1, "awaits-stop"));
    ASSERT_TRUE(start(2, "ignores-stop"));
    // The worker of song 2 ignores the request, yet its task must end as stopped. Song 1 must send
    // nothing meanwhile, or the ending would not be exactly "2 stopped". outputDir belongs to song
    // 2, the last one started.
    EXPECT_TRUE(runner->stopTaskForAudio(2));
    EXPECT_EQ(awaitEnding(), "2 stopped");
    EXPECT_TRUE(isMarked(outputDir));
    EXPECT_FALSE(runner->stopTaskForAudio(2, &error));
    EXPECT_EQ(error, "No running session for audio id=2");

    EXPECT_TRUE(runner->stopSession("1"));
    EXPECT_EQ(awaitEnding(), "1 stopped");
    EXPECT_FALSE(test::HasChildProcess());
}

TEST_F(TaskRunner, ShutdownLeavesNoWorkerNoFolderAndNoSignal) {
    ASSERT_TRUE(start(1, "ignores-stop"));
    runner->shutdown();
    // There is no wait here: shutdown must have ended the worker, even one that ignores a stop, by
    // the time it returns.
    EXPECT_FALSE(test::HasChildProcess());
    EXPECT_FALSE(start(1, "completes"));
    EXPECT_EQ(error, "SDK runner is shutting down.");
    // Runs the events that may still be queued, since a late signal would otherwise go unnoticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(endings, QStringList());
    EXPECT_THAT(outputFolders(), IsEmpty());
}

TEST_F(TaskRunner, DestructionEndsTheWorkerAndDropsItsEvents) {
    ASSERT_TRUE(start(1, "awaits-stop"));
    runner.reset();
    EXPECT_FALSE(test::HasChildProcess());
    QCoreApplication::processEvents();
    EXPECT_EQ(endings, QStringList());
}

TEST_F(TaskRunner, ARefusedStartSaysWhyAndLeavesNoFolder) {
    const auto refusal = [this](int audioId, int modelType) {
        EXPECT_FALSE(runner->startTask(audioId, modelType, &error));
        return error;
    };
    EXPECT_EQ(refusal(9, kMode), "Audio task not found. id=9");
    EXPECT_EQ(refusal(1, 3), "No SDK model mapping for modelType=3.");
    EXPECT_EQ(refusal(1, ModelType::NoiseRemover),
              "SDK model path does not exist: " + modelInstallDir("noise-remover"));
    // Nothing has been started in this test yet, so no fake worker is installed and the client
    // reports its absence. This check must stay ahead of the start below, which installs one.
    EXPECT_EQ(refusal(1, kMode),
              "Start failed. code=4, message=worker exe not found: " + test::toQString(workers / "quarnel"));
    fs::remove(workers / "b.mp3");
    EXPECT_EQ(refusal(2, kMode), "Input audio does not exist: " + test::toQString(workers / "b.mp3"));

    ASSERT_TRUE(start(1, "awaits-stop"));
    EXPECT_EQ(refusal(1, ModelType::BassRemover), "This audio is already running.");
    EXPECT_THAT(outputFolders(), ElementsAre(QDir(outputDir).dirName().toStdString()));
    // The running worker waits for a stop, so without this call the fixture's destructor would
    // wait for a child that does not leave.
    runner->shutdown();
}

/// A client whose worker leaves before it has the job. The real one does this too, but not on demand.
struct ClientWithALateEvent : zqm::sdk::IRuvidSeparationClient {
    zqm::sdk::Status QueryAccelerationSupport(zqm::sdk::AccelerationSupport&) override { return {}; }
    zqm::sdk::Status Stop(const std::string&) override { return {}; }
    void RegisterEventCallback(zqm::sdk::EventCallback callback) override { deliver = std::move(callback); }
    void RegisterLogCallback(zqm::sdk::LogCallback) override {}

    zqm::sdk::Status Start(const zqm::sdk::StartRequest& request, std::string& sessionId) override {
        // Both songs share the session id 1. The start of the first sends a stopped event for that
        // id and then fails, so an event handled late would match the session of the second song.
        if (request.input_audio.ends_with("b.mp3")) {
            sessionId = "1";
            return {};
        }
        deliver({"1", zqm::sdk::EventType::stopped});
        return {4, "Failed to send start command to worker."};
    }

    zqm::sdk::EventCallback deliver;
};

TEST_F(TaskRunner, TheLateEventOfAFailedStartDoesNotEndTheNextTask) {
    Runner own([] { return std::make_unique<ClientWithALateEvent>(); });
    EXPECT_FALSE(own.startTask(1, kMode));
    EXPECT_TRUE(own.startTask(2, kMode));
    QCoreApplication::processEvents();
    EXPECT_TRUE(own.isAudioRunning(2));
}

TEST_F(TaskRunner, TheDefaultDeviceIsDmlFrom3789Mb) {
    for (const auto& [adapters, device] : {std::pair{"", "cpu"}, {"A:3789", "dml"}, {"A:3788", "cpu"}}) {
        // The variable is set before restart builds the runner, so that the runner meets the
        // adapters of this round. One below the limit, 3788, gives cpu.
        const test::ScopedEnvironment machine("SONARO_GRAPHICS_ADAPTERS", adapters);
        restart();
        EXPECT_EQ(Runner::defaultDevice(), device) << adapters;
    }
}

TEST_F(TaskRunner, ProcessorOptionsDoNotReachTheGraphicsWorker) {
    const AudioDealInfo& record = *SonaroDatabase::instance()->findRecordById(1);
    SdkRunOptions options{.performance_hint = "LATENCY", .num_threads = 3, .num_streams = "2", .num_overlap = 4};
    zqm::sdk::StartRequest request;
    ASSERT_TRUE(Runner::buildStartRequest(record, kMode, options, &request, nullptr, &error));
    EXPECT_EQ(request.input_audio, workers / "it's %2 歌.mp3");
    EXPECT_THAT(request.runtime, FieldsAre("cpu", "LATENCY", 3, "2", 588800, 0, 4, "stems_and_mix4"));

    // With dml the caller's hint, threads and streams give way to THROUGHPUT, 0 and AUTO, while
    // the overlap of 4 stays. The chunk size, which the caller left unset, changes from 588800 to
    // -1.
    options.device = "dml";
    ASSERT_TRUE(Runner::buildStartRequest(record, kMode, options, &request, nullptr, &error));
    EXPECT_THAT(request.runtime, FieldsAre("dml", "THROUGHPUT", 0, "AUTO", -1, 0, 4, "stems_and_mix4"));
}

/// Below a folder that everybody may write, another user could swap the task's folder for one of hers: no task starts
/// there, and the start names the folder that was refused, whole, be it the task's own or the root above it.
TEST_F(TaskRunner, NoTaskStartsInAnOutputFolderThatIsRefused) {
    const std::filesystem::path open = test::NewFolder("open");
    std::filesystem::permissions(open, std::filesystem::perms::all);
    test::InstallFakeWorker(workers, "completes");
    SdkRunOptions options{.outputRoot = test::toQString(open / "root")};

    EXPECT_FALSE(runner->startTask(1, kMode, options, &error));
    EXPECT_TRUE(error.startsWith("The folder " + test::toQString(open / "root/1_"))) << error.toStdString();
    EXPECT_TRUE(error.endsWith(" cannot be made, or another user owns it.")) << error.toStdString();

    // Moves the default root below the open folder. The start above named the task's own folder
    // under the given root; this one passes no root, and the error must name the default root
    // itself.
    const test::ScopedEnvironment local("LOCALAPPDATA", (open / "local").string());
    EXPECT_FALSE(runner->startTask(1, kMode, {}, &error));
    EXPECT_EQ(error, "The folder " + test::toQString(open / "local/Temp/Sonaro/sdk_output") +
                         " cannot be made, or another user owns it.");
    EXPECT_THAT(test::NamesIn(open), IsEmpty());
    EXPECT_FALSE(runner->isAudioRunning(1));
}

} // namespace
