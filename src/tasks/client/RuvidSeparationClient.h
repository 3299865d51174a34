#pragma once

#include "platform/Folders.h"
#include "tasks/client/GuardedCallback.h"
#include "tasks/client/IRuvidSeparationClient.h"

#include <atomic>
#include <chrono>
#include <unordered_map>

namespace zqm::sdk {

class SessionContext;
struct ConnectedWorker;

struct ClientSettings {
    std::filesystem::path worker_folder = platform::ExecutableFolder();
    std::chrono::milliseconds connect_timeout{10000};
    /// How long a worker may take to answer "stop".
    std::chrono::milliseconds stop_grace{300};
};

class RuvidSeparationClient final : public IRuvidSeparationClient {
public:
    explicit RuvidSeparationClient(ClientSettings settings = {});
    ~RuvidSeparationClient() override;

    Status QueryAccelerationSupport(AccelerationSupport& support) override;
    Status Start(const StartRequest& request, std::string& session_id) override;
    Status Stop(const std::string& session_id) override;
    void RegisterEventCallback(EventCallback callback) override;
    void RegisterLogCallback(LogCallback callback) override;

private:
    using Sessions = std::unordered_map<std::string, std::unique_ptr<SessionContext>>;

    /// Leaves the device that was really used in the request.
    bool LaunchWorker(StartRequest& request, ConnectedWorker& worker, std::string& error) const;
    Status OpenSession(const std::string& id, const StartRequest& request, ConnectedWorker worker);
    std::unique_ptr<SessionContext> TakeSession(const std::string& id);
    void CleanupFinishedSessions();
    void ShutdownAllSessions();
    void DispatchEvent(const Event& event) const;
    void DispatchLog(const LogRecord& record) const;

    const ClientSettings settings_;
    std::atomic<std::uint64_t> next_session_id_ = 1;
    GuardedCallback<EventCallback> event_callback_;
    GuardedCallback<LogCallback> log_callback_;

    /// Whoever works on a session takes it out of the map first, so no two threads ever share one.
    std::mutex sessions_mutex_;
    Sessions sessions_;
};

} // namespace zqm::sdk
