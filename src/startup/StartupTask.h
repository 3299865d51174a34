#pragma once

#include <QFuture>

#include <stop_token>

/// The web requests that start-up does not wait for, on a thread of the global pool. The destructor aborts the one
/// under way and waits for the thread, which must not outlive the application object.
class StartupTask {
public:
    StartupTask();
    ~StartupTask();
    Q_DISABLE_COPY_MOVE(StartupTask)

private:
    std::stop_source m_stop;
    QFuture<void> m_done;
};
