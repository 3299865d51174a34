#include "startup/StartupTask.h"

#include "account/User.h"
#include "app/Config.h"
#include "support/Qt.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

#include <atomic>
#include <new>

namespace {

TEST(StartupTask, AStepThatThrowsIsLoggedAndTheLaterStepsStillRun) {
    const test::MessageLog log;
    std::atomic<bool> lastRan = false;
    {
        const StartupTask task({{"first", [](const auto&) { throw std::bad_alloc(); }},
                                {"second", [](const auto&) { throw 7; }},
                                {"third", [&](const auto&) { lastRan = true; }}});
    }
    EXPECT_TRUE(lastRan);
    EXPECT_THAT(test::MessageLog::warnings(),
                testing::ElementsAre(testing::StartsWith("The start-up step first failed: "),
                                     "The start-up step second failed."));
}

TEST(StartupTask, EndsCleanlyWhenDestroyedWhileAStepRuns) {
    std::atomic<bool> running = false;
    std::atomic<bool> laterStepRan = false;
    {
        const StartupTask task({{"waiting",
                                 [&](const std::stop_token& stop) {
                                     running = true;
                                     while (!stop.stop_requested())
                                         std::this_thread::yield();
                                     throw std::runtime_error("stopped");
                                 }},
                                {"later", [&](const auto&) { laterStepRan = true; }}});
        ASSERT_TRUE(test::waitUntil([&] { return running.load(); }));
    }
    EXPECT_TRUE(laterStepRan);
}

TEST(StartupTask, TheHardwareIsReportedAfterAnEndlessLocation) {
    test::TestServices services;
    User::instance(); // As at start-up, the process-wide objects are made before the task's thread starts.
    const test::EndlessBody endless;
    services.server().Script("/json", endless.fault(-1, services::Reply::Json(R"({"country":"PT","city":"A)")));
    const StartupTask task;
    EXPECT_TRUE(test::waitUntil([&] { return !services.server().Requests("/dl/uploadLog").empty(); }));
    EXPECT_TRUE(endless.wasCutOff());
    EXPECT_EQ(Config::instance()->getHardware(), 1);
}

} // namespace
