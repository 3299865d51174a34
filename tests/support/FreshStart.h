#pragma once

#include "support/PrivateHome.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace test {

/// Gives each test a PrivateHome of its own and a process that has forgotten its state (platform::ForgetProcessState),
/// so that no test sees the files, settings, deployment or sole objects of another. The resets, then the forgetting,
/// run before each test and after it, while the home that the process-wide state was made in still exists.
class FreshStart : public testing::EmptyTestEventListener {
public:
    explicit FreshStart(std::vector<std::function<void()>> resets = {}) : m_resets(std::move(resets)) {}

    /// Installs one for every test of the program; GoogleTest owns it.
    static void install(std::vector<std::function<void()>> resets = {});

private:
    void OnTestStart(const testing::TestInfo& test) override;
    void OnTestEnd(const testing::TestInfo& test) override;
    void reset() const;

    std::vector<std::function<void()>> m_resets;
    std::optional<PrivateHome> m_home;
};

} // namespace test
