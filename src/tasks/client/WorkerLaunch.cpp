#include "tasks/client/WorkerLaunch.h"

#include "platform/LowerCase.h"
#include "tasks/client/Log.h"
#include "tasks/client/Protocol.h"

namespace fs = std::filesystem;

namespace zqm::sdk {
namespace {

void AppendWorkerLogSwitches(ipc::ClientBootstrap& bootstrap) {
    bootstrap.args.insert(bootstrap.args.end(), {"--zqm-log-console=0", "--zqm-log-callback=1"});
}

bool LaunchWorkerProcess(const fs::path& path, ConnectedWorker& worker, std::string& error) {
    LogInfo("LaunchWorkerProcess begin. worker_path=", path.string());
    std::error_code unreadable;
    const bool exists = fs::exists(path, unreadable);
    if (exists)
        worker.process = platform::ChildProcess::Start(path, worker.pipes.args);
    if (!worker.process) {
        error = exists ? "CreateProcess failed." : "worker exe not found: " + path.string();
        LogError("LaunchWorkerProcess failed: ", error);
        return false;
    }
    LogInfo("LaunchWorkerProcess succeeded. worker_pid=", worker.process->Id());
    return true;
}

bool AwaitConnection(ConnectedWorker& worker, std::chrono::milliseconds timeout, std::string& error) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    return ipc::FinalizeClientBootstrap(worker.pipes, error, [&] {
        return !worker.process->HasExited() && std::chrono::steady_clock::now() < deadline;
    });
}

} // namespace

bool NormalizeDevice(const std::string& device, std::string& normalized) {
    const std::string lower = device.empty() ? "cpu" : platform::ToLowerCopy(device);
    if (lower != "cpu" && lower != "dml" && lower != "cuda-ggml" && lower != "auto")
        return false;
    normalized = lower;
    return true;
}

fs::path WorkerExecutablePath(const fs::path& exe_dir, const std::string& device) {
    if (device == "cuda-ggml")
        return exe_dir / "thelgar";
    return exe_dir / (device == "dml" ? "brisvane" : "quarnel");
}

bool BootstrapAndLaunchWorker(const fs::path& exe_dir, const StartRequest& request,
                              std::chrono::milliseconds connect_timeout, ConnectedWorker& worker, std::string& error) {
    const fs::path path = WorkerExecutablePath(exe_dir, request.runtime.device);
    LogInfo(DescribeStartRequest(request, path.string()));
    error.clear();
    const auto fail = [&error](const char* stage) {
        LogError(stage, error);
        return false;
    };

    ConnectedWorker attempt;
    if (!ipc::CreateClientBootstrap(attempt.pipes, error))
        return fail("CreateClientBootstrap failed: ");
    AppendWorkerLogSwitches(attempt.pipes);
    LogInfo("CreateClientBootstrap succeeded.");

    if (!LaunchWorkerProcess(path, attempt, error))
        return fail("Start() failed during LaunchWorkerProcess: ");

    LogInfo("Start() waiting for FinalizeClientBootstrap.");
    if (!AwaitConnection(attempt, connect_timeout, error))
        return fail("FinalizeClientBootstrap failed: ");
    LogInfo("FinalizeClientBootstrap succeeded.");

    worker = std::move(attempt);
    return true;
}

} // namespace zqm::sdk
