#include "support/TimeBounds.h"

#include "support/PrivateHome.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace std::chrono_literals;

/// The sanitizers slow the code several times over.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

TEST(TimeBounds, WidenEveryBoundByTheFactorThatTheRunSets) {
    const std::pair<const char*, int> cases[] = {{"5", 5}, {"2", 2}, {"1", 1}, {"0", 1}, {"-3", 1}, {"5x", 1}, {"", 1}};
    for (const auto& [setting, factor] : cases) {
        const test::ScopedEnvironment environment("SONARO_TEST_TIME_FACTOR", setting);
        EXPECT_EQ(test::TimeFactor(), factor) << setting;
        EXPECT_EQ(test::Widened(300ms), factor * 300ms) << setting;
        EXPECT_EQ(test::WidenedMs(300ms), factor * 300) << setting;
    }
}

/// Without the factor a sanitized run would fail the bounds that a plain build keeps, or pass them only by luck.
TEST(TimeBounds, AreWidenedInEverySanitizedRun) {
    if (!kSanitized)
        GTEST_SKIP() << "a plain build keeps its bounds exact";
    EXPECT_GT(test::TimeFactor(), 1);
}

} // namespace
