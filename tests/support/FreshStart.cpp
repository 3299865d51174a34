/*
 * Hooks into the start and end of each GoogleTest test to clear the process-wide state and replace
 * the temporary home.
 */
#include "support/FreshStart.h"

#include "platform/ProcessState.h"

namespace test {

void FreshStart::install(std::vector<std::function<void()>> resets) {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart(std::move(resets)));
}

void FreshStart::OnTestStart(const testing::TestInfo& /*test*/) {
    reset();
    // Made only after the reset, which therefore cannot touch the new home.
    m_home.emplace();
}

void FreshStart::OnTestEnd(const testing::TestInfo& /*test*/) {
    reset();
    m_home.reset();
}

void FreshStart::reset() const {
    for (const auto& reset : m_resets)
        reset();
    platform::ForgetProcessState();
}

} // namespace test
