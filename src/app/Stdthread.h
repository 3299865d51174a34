#pragma once

#include <QThread>

#include <atomic>

/// The task of a Stdthread.
class threadRunClass {
public:
    virtual void threadRun() = 0;

    /// Called by the thread's destructor, whether or not the task has run.
    virtual void threadDone() = 0;

protected:
    ~threadRunClass() = default;
};

/// Runs one task, which it does not own, unless it is stopped first. The destructor waits for a running task.
class Stdthread : public QThread {
    Q_OBJECT

public:
    Stdthread() = default;
    ~Stdthread() override;

    /// Before the thread is started.
    void setTask(threadRunClass* task) { m_task = task; }

    /// Does not interrupt a task that is already running.
    void stop() { m_stopped = true; }

protected:
    void run() override;

private:
    threadRunClass* m_task = nullptr;
    std::atomic<bool> m_stopped = false;
};
