#include "services/RefusalLog.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using services::RefusalLog;

/// The lines that refusals at the times (from a start) make, up to the log's end.
std::string LinesFor(const std::vector<std::chrono::milliseconds>& times) {
    std::ostringstream out;
    {
        RefusalLog log(out);
        const RefusalLog::Clock::time_point start{};
        for (const auto time : times)
            log.Note(1001, start + time);
    }
    return out.str();
}

/// A refusal after a quiet second is told by itself; one sooner is counted into the next line, and what the last
/// line left out is told at the end.
TEST(RefusalLog, TellsAtMostOneRefusalASecondAndCountsTheOthers) {
    const std::string kLine = "sonaro-services: refused a connection from user 1001";
    struct Case {
        const char* name;
        std::vector<std::chrono::milliseconds> times;
        std::string lines;
    };
    for (const auto& [name, times, lines] : {
             Case{"one", {0ms}, kLine + "\n"},
             Case{"a second apart", {0ms, 1000ms, 2500ms}, kLine + "\n" + kLine + "\n" + kLine + "\n"},
             Case{"a burst",
                  {0ms, 1ms, 2ms, 999ms, 1000ms},
                  kLine + "\n" + kLine + ", and 3 more since the line before\n"},
             Case{"a burst at the end",
                  {0ms, 10ms},
                  kLine + "\nsonaro-services: refused 1 more connection since the line before\n"},
             Case{"counted from the last line, not the last refusal",
                  {0ms, 600ms, 1200ms, 1300ms},
                  kLine + "\n" + kLine + ", and 1 more since the line before\n" +
                      "sonaro-services: refused 1 more connection since the line before\n"},
         }) {
        EXPECT_EQ(LinesFor(times), lines) << name;
    }
}

} // namespace
