#pragma once

#include "platform/Process.h"
#include "tasks/client/Types.h"
#include "tasks/ipc/Bootstrap.h"

#include <chrono>
#include <filesystem>

namespace zqm::sdk {

/// A running worker that has opened both of its pipes.
struct ConnectedWorker {
    std::unique_ptr<platform::ChildProcess> process;
    ipc::ClientBootstrap pipes;
};

/// Leaves `normalized` alone when the device is none that `RuntimeOptions` lists.
bool NormalizeDevice(const std::string& device, std::string& normalized);

std::filesystem::path WorkerExecutablePath(const std::filesystem::path& exe_dir, const std::string& device);

/// Starts the worker for the request's device, which must not be "auto", and waits for it to connect. A failure,
/// also an early exit or the end of the timeout, leaves neither a process nor a pipe.
bool BootstrapAndLaunchWorker(const std::filesystem::path& exe_dir, const StartRequest& request,
                              std::chrono::milliseconds connect_timeout, ConnectedWorker& worker, std::string& error);

} // namespace zqm::sdk
