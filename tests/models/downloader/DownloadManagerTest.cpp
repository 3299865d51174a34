/*
 * Drives the manager through its interface against the fixture's server, checking which calls it
 * accepts in which state and what it reports. Faults scripted on the server hold a run open, fail
 * it or hide its size; the test then waits for the final event, clears the faults and starts
 * again. FinalEvent must be taken between runs, since it expects exactly one end.
 */
#include "models/downloader/DownloadManager.h"

#include "models/downloader/DownloadFixture.h"

namespace curl_downloader {
namespace {

using enum DownloadTaskState;
using testing::HasSubstr;
using testing::Not;

class DownloadManager : public DownloadFixture {
protected:
    DownloadManager() { Restart(); }

    void Restart() {
        // The new manager is created before the assignment destroys the old one.
        manager = CreateDownloadManager();
        manager->SetEventCallback(Recorder());
    }

    std::string Start(bool clean_start = false) { return manager->StartTask(url, output, clean_start, false); }

    // Recorder's callback holds a pointer to the fixture. As a member of the derived class, the
    // manager is destroyed before the mutex and log that the callback uses.
    std::unique_ptr<IDownloadManager> manager;
};

TEST_F(DownloadManager, KeepsOneTaskThroughPauseResumeAndCancel) {
    // The stall keeps the run alive, so the calls below meet a running task.
    server.Script("/file", {.stall_after_bytes = 20'000});
    const std::string id = Start();
    ASSERT_TRUE(PartsHaveBegun(1));
    EXPECT_THAT(TakeLog(), HasSubstr("Task created."));
    EXPECT_EQ(Start(), id);
    EXPECT_EQ(Start(true), "");
    EXPECT_FALSE(manager->ResumeTask(id));
    EXPECT_FALSE(manager->PauseTask("unknown"));

    EXPECT_TRUE(manager->PauseTask(id));
    EXPECT_EQ(FinalEvent().state, Paused);
    EXPECT_TRUE(manager->ResumeTask(id));
    EXPECT_TRUE(manager->CancelTask(id));
    EXPECT_EQ(FinalEvent().state, Canceled);
    EXPECT_FALSE(manager->ResumeTask(id));

    server.ClearFaults();
    EXPECT_EQ(Start(), id);
    EXPECT_EQ(FinalEvent().state, Completed);
    // Loading the state shows that this cancel kept the parts, and the absent creation message
    // that the task was reused.
    EXPECT_THAT(TakeLog(), AllOf(HasSubstr("Loaded resume state"), Not(HasSubstr("Task created."))));
    ExpectOnlyTheWholeFile();
}

TEST_F(DownloadManager, ACompletedTaskRunsAgainOnlyWhenItsOutputIsGoneOrOnACleanStart) {
    Start();
    FinalEvent();
    TakeLog();
    Start();
    EXPECT_EQ(TakeLog(), "");

    std::filesystem::remove(output);
    Start();
    EXPECT_EQ(FinalEvent().message, "Download completed.");

    // A clean start has to empty the folder around the output, because the last check tolerates no
    // other name there.
    test::WriteFile(output.parent_path() / "old/leftover", "x");
    Start(true);
    EXPECT_EQ(FinalEvent().message, "Download completed.");
    ExpectOnlyTheWholeFile();
}

TEST_F(DownloadManager, ARetryIsNotLostWhileTheFailedRunWindsDown) {
    // Two replies use up the fault, so the first run fails and the retry is served.
    server.Script("/file", {.times = 2, .reply = services::Reply::Status(500)});
    manager->SetEventCallback([record = Recorder()](const DownloadEvent& event) {
        record(event);
        if (event.state == Failed)
            std::this_thread::sleep_for(std::chrono::milliseconds(100)); // Widens the gap that the retry falls into.
    });
    Start();
    EXPECT_EQ(FinalEvent().state, Failed);
    Start();
    EXPECT_EQ(FinalEvent().state, Completed);
}

TEST_F(DownloadManager, HoldsADownloadToTheBytesAllowed) {
    server.Script("/file", {.ignore_ranges = true, .hide_size = true});
    server.Script("/file", {.when = [](const services::Request& r) { return r.method == "HEAD"; },
                            .reply = services::Reply::Status(405)});
    // One byte too few. With the size hidden, the excess shows only as the body arrives; the
    // second start allows exactly kSize, so the limit is inclusive.
    manager->StartTask(url, output, false, false, kSize - 1);
    EXPECT_THAT(FinalEvent().message, HasSubstr("bytes allowed for this download."));
    EXPECT_THAT(test::NamesIn(output.parent_path()), testing::ElementsAre());
    manager->StartTask(url, output, true, false, kSize);
    EXPECT_EQ(FinalEvent().state, Completed);
}

TEST_F(DownloadManager, RefusesWhatItCannotStart) {
    EXPECT_EQ(manager->StartTask("", output, false, false), "");
    EXPECT_EQ(manager->StartTask(url, "", false, false), "");
    EXPECT_EQ(manager->StartTask(url, remote / "below a file", false, false), "");
    EXPECT_EQ(manager->StartTask(url, "no folder", true, false), "");
    EXPECT_EQ(TakeLog(), "");
}

TEST_F(DownloadManager, EndsSilentlyDespiteStalledServersAndIsContinuedByTheNext) {
    server.Script("/file", {.stall_after_bytes = 20'000});
    server.Script("/file-stalled", {.stall = true});
    Start();
    manager->StartTask(server.Url("/file-stalled"), test::NewFolder() / "other", false, false);
    ASSERT_TRUE(PartsHaveBegun(1));
    ASSERT_TRUE(Eventually([&] { return !server.Requests("/file-stalled").empty(); }));
    Restart();
    // The old manager is gone by now, and neither of its runs may have reported an end.
    EXPECT_FALSE(HasEnded());

    server.ClearFaults();
    Start();
    EXPECT_EQ(FinalEvent().state, Completed);
    EXPECT_THAT(TakeLog(), HasSubstr("Loaded resume state"));
    ExpectOnlyTheWholeFile();
}

} // namespace
} // namespace curl_downloader
