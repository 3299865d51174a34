#pragma once

#include "tasks/client/WorkerLaunch.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zqm::sdk {

/// One job: its worker and the thread that turns the worker's lines into events, the last of them a final one whatever
/// the worker does. One thread at a time uses a session; the callbacks run on the reader thread.
class SessionContext {
public:
    /// Starts to read at once. Throws std::system_error when the system has no thread left.
    SessionContext(std::string session_id, ConnectedWorker worker, EventCallback dispatch_event,
                   LogCallback dispatch_log);

    /// Ends a worker that has not finished, waits for the final event and releases everything.
    ~SessionContext();

    bool SendStart(const StartRequest& request);

    /// Does no harm when the worker has already ended.
    void RequestStop();

    void WaitTerminalOrKill(std::chrono::milliseconds timeout);

    bool IsFinished() const { return reader_finished_; }

private:
    void ReaderLoop();
    /// True when the line was a final event.
    bool HandleLine(const std::string& line);
    void SynthesizeTerminalEvent();
    void SetTerminalReceived();
    bool AwaitTerminal(std::chrono::milliseconds timeout);
    void ForceTerminateProcess();
    void CleanupSessionHandles();

    const std::string session_id_;
    const std::uint64_t worker_pid_;
    const EventCallback dispatch_event_;
    const LogCallback dispatch_log_;
    ConnectedWorker worker_;
    bool killed_ = false;

    /// Decides whether a worker that ends without a final event has stopped or failed.
    std::atomic<bool> stop_requested_ = false;
    std::atomic<bool> reader_finished_ = false;
    /// Reader thread only.
    std::int32_t last_progress_ = 0;

    std::mutex mutex_;
    std::condition_variable cv_;
    bool terminal_received_ = false;

    std::thread reader_thread_;
};

} // namespace zqm::sdk
