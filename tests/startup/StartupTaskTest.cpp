#include "startup/StartupTask.h"

#include "account/User.h"
#include "app/Config.h"
#include "support/Qt.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

#include <atomic>
#include <mutex>
#include <new>
#include <string>
#include <vector>

namespace {

/// Collects the warnings for as long as it lives.
class Warnings {
public:
    Warnings() : m_previous(qInstallMessageHandler(add)) {
        const std::scoped_lock lock(mutex);
        collected.clear();
    }
    ~Warnings() { qInstallMessageHandler(m_previous); }
    Q_DISABLE_COPY_MOVE(Warnings)

    static std::vector<std::string> lines() {
        const std::scoped_lock lock(mutex);
        return collected;
    }

private:
    static void add(QtMsgType type, const QMessageLogContext& /*context*/, const QString& line) {
        const std::scoped_lock lock(mutex);
        if (type == QtWarningMsg)
            collected.push_back(line.toStdString());
    }

    static inline std::mutex mutex;
    static inline std::vector<std::string> collected;
    QtMessageHandler m_previous;
};

TEST(StartupTask, AStepThatThrowsIsLoggedAndTheLaterStepsStillRun) {
    const Warnings warnings;
    std::atomic<bool> lastRan = false;
    {
        const StartupTask task({{"first", [](const auto&) { throw std::bad_alloc(); }},
                                {"second", [](const auto&) { throw 7; }},
                                {"third", [&](const auto&) { lastRan = true; }}});
    }
    EXPECT_TRUE(lastRan);
    EXPECT_THAT(warnings.lines(), testing::ElementsAre(testing::StartsWith("The start-up step first failed: "),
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
