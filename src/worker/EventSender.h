#pragma once

#include "tasks/ipc/LineChannel.h"
#include "worker/IAudioSplitter.h"

#include <mutex>
#include <string>
#include <string_view>

namespace zqm {

/// The worker's end of the event pipe, for every thread. A reader that has gone is not this side's concern: the
/// command pipe ends with it, and so does the process.
class EventSender {
public:
    explicit EventSender(ipc::LineChannel& channel) : channel_(channel) {}

    /// The job's session, which log lines carry; empty before a start.
    std::string SessionId() const;
    void SetSessionId(const std::string& session_id);

    void SendEvent(const std::string& session_id, AudioSplitterEvent kind, int progress, const std::string& message);
    void SendLog(std::string_view level, const std::string& message);

    /// Ends the process without waiting for any thread. The event is the last line on the pipe.
    [[noreturn]] void SendEventAndExit(const std::string& session_id, AudioSplitterEvent kind, int progress,
                                       const std::string& message, int exit_code);

private:
    ipc::LineChannel& channel_;
    mutable std::mutex mutex_;
    std::string session_id_;
};

} // namespace zqm
