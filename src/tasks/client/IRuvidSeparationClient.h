#pragma once

#include "tasks/client/Types.h"

#include <memory>

namespace zqm::sdk {

/// Runs separation jobs, each as a session with a worker process of its own.
///
/// Callbacks run on a session's reader thread, possibly before `Start` has returned. They must not call `Stop`, destroy
/// the client or wait for the thread that does, and the event callback must not throw.
class IRuvidSeparationClient {
public:
    /// Stops every session. Each has delivered its final event by the time this returns.
    virtual ~IRuvidSeparationClient() = default;

    /// Starts no worker and always succeeds.
    virtual Status QueryAccelerationSupport(AccelerationSupport& support) = 0;

    /// Returns once the worker has connected and has been given the job; from then on the session ends in exactly one
    /// final event. A failure leaves the id empty and no worker running.
    virtual Status Start(const StartRequest& request, std::string& session_id) = 0;

    /// Returns once the worker has ended, by force if it takes more than 300 ms.
    virtual Status Stop(const std::string& session_id) = 0;

    virtual void RegisterEventCallback(EventCallback callback) = 0;

    /// The callback gets the lines of this client's workers. It also becomes the process-wide sink for the lines of
    /// every client itself, and stays that after this client is gone.
    virtual void RegisterLogCallback(LogCallback callback) = 0;
};

std::unique_ptr<IRuvidSeparationClient> CreateRuvidSeparationClient();

} // namespace zqm::sdk
