#include "app/Stdthread.h"

#include "support/Qt.h"

#include <gmock/gmock.h>

namespace {

struct Task final : threadRunClass {
    void threadRun() override { ++runs; }
    void threadDone() override { runsWhenDone = runs.load(); }

    std::atomic<int> runs = 0;
    int runsWhenDone = -1;
};

TEST(Stdthread, RunsItsTaskUnlessStoppedFirstAndAlwaysReportsTheEnd) {
    for (const bool stopped : {false, true}) {
        Task task;
        {
            Stdthread thread;
            thread.setTask(&task);
            if (stopped)
                thread.stop();
            thread.start();
            ASSERT_TRUE(test::waitUntil([&] { return thread.isFinished(); }));
        }
        EXPECT_EQ(task.runsWhenDone, stopped ? 0 : 1);
    }
}

} // namespace
