#pragma once

#include <QFuture>

#include <functional>
#include <stop_token>
#include <vector>

struct StartupStep {
    const char* name;
    std::function<void(const std::stop_token&)> run;
};

/// Runs the step; one that throws is logged, so that the steps after it still run.
void runStartupStep(const StartupStep& step, const std::stop_token& stop = {});

/// The location, then the hardware report.
std::vector<StartupStep> startupLocationSteps();

/// The web requests that start-up does not wait for, on a thread of the global pool. The destructor aborts the one
/// under way and waits for the thread, which must not outlive the application object.
class StartupTask {
public:
    explicit StartupTask(const std::vector<StartupStep>& steps = startupLocationSteps());
    ~StartupTask();
    Q_DISABLE_COPY_MOVE(StartupTask)

private:
    std::stop_source m_stop;
    QFuture<void> m_done;
};
