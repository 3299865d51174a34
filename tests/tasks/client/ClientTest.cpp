/*
 * Runs the client against fake worker processes chosen by a behaviour name and checks the returned
 * statuses, the events and what is left over afterwards. The fixture counts descriptors and
 * threads before the client exists and again once it is gone. Events arrive through a callback
 * that stores them under a mutex and wakes the waiting test. A typical test calls Start, waits
 * with AwaitEvents, and ends with FinalEvents, which destroys the client and keeps just the
 * closing events.
 */
#include "platform/Environment.h"
#include "support/FakeWorker.h"
#include "support/Files.h"
#include "support/PrivateHome.h"
#include "support/TimeBounds.h"
#include "tasks/client/Log.h"
#include "tasks/client/RuvidSeparationClient.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <condition_variable>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using namespace testing;

namespace zqm::sdk {
namespace {

// Linux lists one entry per open descriptor under fd and one per thread under task.
std::size_t CountOwn(const char* what) {
    return test::NamesIn(fs::path("/proc/self") / what).size();
}

/// A joined thread stays listed for a moment longer.
bool ThreadCountFallsTo(std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + test::Widened(10s);
    while (CountOwn("task") > count && std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    // Counts again, because the loop may also have ended at the deadline.
    return CountOwn("task") <= count;
}

// The fields follow the order of Event. The id can be fixed at 1 because the tests using this
// matcher make a new client for each run, and numbering starts afresh with it. The timestamp
// cannot be predicted, so it only has to be above zero.
auto IsEvent(EventType type, int progress, int code, const Matcher<std::string>& message) {
    return FieldsAre("1", type, Gt(0U), progress, code, message);
}

const auto kCompleted = IsEvent(EventType::completed, 100, 0, _);
// This and the next one expect progress to stay at 40 instead of dropping to 0 or jumping to 100.
const auto kVanished = IsEvent(EventType::failed, 40, -1, "Worker process exited unexpectedly.");
const auto kKilled = IsEvent(EventType::stopped, 40, 0, "Worker process stopped.");

/// Every test also checks that its client leaves no process, descriptor, thread or pipe behind.
class WorkerClient : public Test {
protected:
    WorkerClient() {
        std::thread([] {}).join(); // A sanitizer starts a thread of its own along with the first one.
        descriptors_before_ = CountOwn("fd");
        threads_before_ = CountOwn("task");
    }

    ~WorkerClient() override {
        // The client has to go before the checks, or its own threads and pipes would be counted as
        // left over. The log sink outlives the client and captures this fixture, so it is removed
        // here too.
        client.reset();
        SetLogSink({});
        EXPECT_FALSE(test::HasChildProcess());
        EXPECT_EQ(CountOwn("fd"), descriptors_before_);
        EXPECT_TRUE(ThreadCountFallsTo(threads_before_));
        EXPECT_THAT(test::NamesIn(platform::EnvironmentValue("XDG_RUNTIME_DIR")), IsEmpty());
    }

    // Replacing the client destroys an earlier one before events_ is cleared, so late events of
    // the old run cannot land in the new one. Settings are handed over here, so a test changes
    // them before calling this or Start.
    void NewClient(std::string_view behaviour) {
        test::InstallFakeWorker(settings.worker_folder, behaviour);
        client = std::make_unique<RuvidSeparationClient>(settings);
        events_.clear();
        // The comparison adds 0 or 1, so lines from the client itself are not counted.
        client->RegisterLogCallback(
            [this](const LogRecord& line) { worker_lines += line.source == LogSource::worker; });
        client->RegisterEventCallback([this](const Event& event) {
            const std::lock_guard lock(mutex_);
            events_.push_back(event);
            arrived_.notify_all();
        });
    }

    // Makes a new client every time. Tests that need several sessions on one client call NewClient
    // once and then the client's own Start.
    Status Start(std::string_view behaviour) {
        NewClient(behaviour);
        return client->Start(request, id);
    }

    /// A worker that gets as far as the job sends two events before its final one.
    void AwaitEvents(std::size_t count) {
        std::unique_lock lock(mutex_);
        // A failed assertion leaves only this function, and the calling test carries on. The
        // predicate covers events that came before the wait began.
        ASSERT_TRUE(arrived_.wait_for(lock, test::Widened(60s), [&] { return events_.size() >= count; }));
    }

    /// Destroys the client first, so that none can follow.
    std::vector<Event> FinalEvents() {
        // With the client gone nothing else touches events_, which is why the lines below take no
        // lock.
        client.reset();
        std::erase_if(events_, [](const Event& event) { return !IsFinal(event.type); });
        return events_;
    }

    ClientSettings settings{.worker_folder = test::NewFolder("workers")};
    StartRequest request{"mel", "song.mp3", "/out", "model.onnx"};
    std::unique_ptr<IRuvidSeparationClient> client;
    std::string id;
    // NewClient does not reset this, so it adds up over all runs of a test.
    std::atomic<int> worker_lines = 0;

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<Event> events_;
    std::size_t descriptors_before_ = 0;
    std::size_t threads_before_ = 0;
};

TEST_F(WorkerClient, WhateverTheWorkerDoesThereIsOneFinalEvent) {
    const std::pair<const char*, Matcher<Event>> cases[]{
        {"completes", kCompleted},
        {"fails", IsEvent(EventType::failed, 0, -1, "No luck.")},
        {"lingers", kCompleted},
        {"crashes", kVanished},
        {"writes-garbage", kCompleted},
        {"writes-huge-line", IsEvent(EventType::completed, 100, 0, SizeIs(10'000'000))},
        {"writes-half-line", kVanished},
        {"floods-log", kCompleted},
    };
    for (const auto& [behaviour, final_event] : cases) {
        SCOPED_TRACE(behaviour);
        ASSERT_EQ(Start(behaviour), Status());
        // Two events and the final one. Destroying the client earlier could turn the result into a
        // stopped event.
        AwaitEvents(3);
        EXPECT_THAT(FinalEvents(), ElementsAre(final_event));
    }
    EXPECT_EQ(worker_lines, 20'000);
}

TEST_F(WorkerClient, TheWorkerGetsAbsolutePathsAndAPlainDevice) {
    request.runtime.device = "CPU";
    ASSERT_EQ(Start("completes"), Status());
    AwaitEvents(3);
    // The relative input path must come out with the current directory in front, and the
    // upper-case device in lower case. Keys are sorted, so input_audio directly follows device in
    // the text searched for.
    const std::string song = fs::current_path() / "song.mp3";
    EXPECT_THAT(FinalEvents().at(0).message,
                AllOf(HasSubstr(R"("device":"cpu","input_audio":")" + song), HasSubstr(R"("output_dir":"/out")")));
}

TEST_F(WorkerClient, AWorkerThatDoesNotConnectFailsTheStart) {
    // The first timeout is an hour, so that case finishes in reasonable time only if the client
    // notices that the process has ended. The second case has to run into its 50 ms timeout.
    for (const auto& [behaviour, timeout] :
         {std::pair{"exits-before-connecting", 3'600'000ms}, {"never-connects", 50ms}}) {
        settings.connect_timeout = timeout;
        EXPECT_THAT(Start(behaviour), FieldsAre(4, StartsWith("ConnectNamedPipe failed. error="))) << behaviour;
        EXPECT_EQ(id, "");
        EXPECT_FALSE(test::HasChildProcess());
        // A failed start is reported by its status alone, without an event.
        EXPECT_THAT(FinalEvents(), IsEmpty());
    }
}

TEST_F(WorkerClient, AWorkerThatLeavesRightAfterConnectingStillGivesOneFinalEvent) {
    // The worker may vanish before or after the start command is written, so either status is
    // accepted. Repeating the race gives both outcomes a chance, and each must yield exactly one
    // final event.
    for (int run = 0; run < 20; ++run) {
        EXPECT_THAT(Start("exits-after-connecting").message, AnyOf("OK", "Failed to send start command to worker."));
        EXPECT_THAT(FinalEvents(), SizeIs(1));
    }
}

TEST_F(WorkerClient, StopLetsTheWorkerAnswer) {
    // With an hour of grace a kill cannot explain a quick end, so the stopped event has to be the
    // worker's answer. Its progress of 100 and its message also set it apart from kKilled.
    settings.stop_grace = 1h;
    ASSERT_EQ(Start("awaits-stop"), Status());
    EXPECT_EQ(client->Stop(id), Status());
    EXPECT_EQ(client->Stop(id), Status(3, "session not found: 1"));
    EXPECT_EQ(client->Stop(""), Status(1, "session_id is empty."));
    EXPECT_THAT(FinalEvents(), ElementsAre(IsEvent(EventType::stopped, 100, 0, R"({"cmd":"stop","session_id":"1"})")));
}

TEST_F(WorkerClient, StopKillsAWorkerThatDoesNotAnswerIn300Ms) {
    for (const char* behaviour : {"ignores-stop", "floods-log-for-ever"}) {
        SCOPED_TRACE(behaviour);
        ASSERT_EQ(Start(behaviour), Status());
        // The stop must not overtake the progress that kKilled expects to see at 40.
        AwaitEvents(2);
        const auto asked = std::chrono::steady_clock::now();
        EXPECT_EQ(client->Stop(id), Status());
        // Only a lower bound is checked, since a busy machine may take longer.
        EXPECT_GE(std::chrono::steady_clock::now() - asked, 300ms);
        EXPECT_FALSE(test::HasChildProcess());
        EXPECT_THAT(FinalEvents(), ElementsAre(kKilled));
    }
}

TEST_F(WorkerClient, DestructionStopsTheSession) {
    ASSERT_EQ(Start("ignores-stop"), Status());
    AwaitEvents(2);
    // Stop is not called here; FinalEvents destroys the client while the session is still running.
    EXPECT_THAT(FinalEvents(), ElementsAre(kKilled));
}

TEST_F(WorkerClient, RefusesWhatItCannotStart) {
    NewClient("completes");
    EXPECT_EQ(client->Start({}, id), Status(1, "model is empty."));
    EXPECT_EQ(client->Start({"mel", "song.mp3"}, id), Status(1, "output_dir is empty."));

    const fs::path folder = settings.worker_folder;
    // The file exists, so the lookup succeeds and the failure comes only when it is launched, in
    // the DML case below.
    test::WriteFile(folder / "brisvane", "no program");
    fs::create_symlink("thelgar", folder / "thelgar"); // A loop: the test for the file itself fails.
    // A leading blank is not trimmed, so " cpu" is refused, whereas "DML" is accepted in upper
    // case and gets as far as the launch.
    const std::pair<const char*, Status> cases[]{
        {" cpu", {1, "runtime.device must be 'cpu', 'cuda-ggml', 'dml', or 'auto'."}},
        {"cuda-ggml", {4, "worker exe not found: " + (folder / "thelgar").string()}},
        {"DML", {4, "CreateProcess failed."}},
    };
    for (const auto& [device, status] : cases) {
        request.runtime.device = device;
        EXPECT_EQ(client->Start(request, id), status) << device;
    }
}

TEST_F(WorkerClient, AutoTakesTheGraphicsWorkerAndFallsBackToTheProcessor) {
    const test::ScopedEnvironment machine("SONARO_GRAPHICS_ADAPTERS", "A:8192");
    // The automatic choice checks that the model exists, so an empty file stands at the path the
    // relative name resolves to.
    test::WriteFile(fs::absolute(request.model_dir_or_xml), "");
    request.runtime.device = "auto";
    for (const auto& [graphics_worker, device] :
         {std::pair{"completes", R"("device":"dml")"}, {"exits-before-connecting", R"("device":"cpu")"}}) {
        // The graphics worker has its own file name, so the two workers can behave differently.
        // When it exits before connecting, Start must still succeed on the processor, and the
        // session is still number 1.
        test::InstallFakeWorker(settings.worker_folder, graphics_worker, "brisvane");
        ASSERT_EQ(Start("completes"), Status());
        AwaitEvents(3);
        EXPECT_THAT(FinalEvents(), ElementsAre(IsEvent(EventType::completed, 100, 0, HasSubstr(device))));
    }
}

TEST_F(WorkerClient, HundredsOfRunsInARowLeaveNothingBehind) {
    NewClient("completes");
    const std::size_t descriptors = CountOwn("fd");
    for (std::size_t run = 1; run <= 300; ++run) {
        ASSERT_EQ(client->Start(request, id), Status());
        ASSERT_EQ(id, std::to_string(run));
        // Events are not cleared between these runs, so the total grows by three each time; run 2
        // waits for six.
        AwaitEvents(3 * run);
    }
    // Some slack is left for sessions that have finished but are not yet cleaned up; one
    // descriptor kept per run would add 300.
    EXPECT_LT(CountOwn("fd"), descriptors + 20) << "finished sessions pile up";
    EXPECT_THAT(FinalEvents(), AllOf(SizeIs(300), Each(Field(&Event::type, EventType::completed))));
}

TEST_F(WorkerClient, SessionsStartAndStopOnSeveralThreadsAtOnce) {
    NewClient("completes");
    const auto start_and_stop = [this] {
        for (int run = 0; run < 10; ++run) {
            std::string own_id;
            EXPECT_EQ(client->Start(request, own_id), Status());
            // The result is ignored because the session may already have finished by itself.
            client->Stop(own_id);
        }
    };
    {
        // The threads join at the end of this block, so all 4 * 10 starts are done before the
        // client is destroyed.
        std::array<std::jthread, 4> threads;
        std::ranges::generate(threads, [&] { return std::jthread(start_and_stop); });
    }
    EXPECT_THAT(FinalEvents(), SizeIs(40));
}

} // namespace
} // namespace zqm::sdk
