#include "tasks/client/RuvidSeparationClient.h"

#include "tasks/client/Acceleration.h"
#include "tasks/client/Log.h"
#include "tasks/client/Protocol.h"
#include "tasks/client/SessionContext.h"

#include <array>

namespace fs = std::filesystem;

namespace zqm::sdk {
namespace {

constexpr std::array kRequiredFields{
    std::pair{"model", &StartRequest::model},
    std::pair{"input_audio", &StartRequest::input_audio},
    std::pair{"output_dir", &StartRequest::output_dir},
    std::pair{"model_dir_or_xml", &StartRequest::model_dir_or_xml},
};

/// The worker runs in another folder than we do, so it gets absolute paths.
StartRequest NormalizeStartRequest(StartRequest request) {
    for (std::string* path : {&request.input_audio, &request.output_dir, &request.model_dir_or_xml}) {
        std::error_code error;
        if (const fs::path absolute = fs::absolute(*path, error); !error)
            *path = absolute.string();
    }
    return request;
}

} // namespace

std::unique_ptr<IRuvidSeparationClient> CreateRuvidSeparationClient() {
    LogInfo("CreateRuvidSeparationClient() called.");
    return std::make_unique<RuvidSeparationClient>();
}

RuvidSeparationClient::RuvidSeparationClient(ClientSettings settings) : settings_(std::move(settings)) {}

RuvidSeparationClient::~RuvidSeparationClient() {
    LogInfo("RuvidSeparationClient destructor entered.");
    ShutdownAllSessions();
    LogInfo("RuvidSeparationClient destructor completed.");
}

Status RuvidSeparationClient::QueryAccelerationSupport(AccelerationSupport& support) {
    support = ProbeD3d12Acceleration();
    LogInfo("QueryAccelerationSupport result: supports_gpu_acceleration=", support.supports_gpu_acceleration,
            ", supports_d3d12=", support.supports_d3d12, ", dedicated_vram_mb=", support.dedicated_vram_mb,
            ", reason=", support.reason);
    return {};
}

Status RuvidSeparationClient::Start(const StartRequest& request, std::string& session_id) {
    LogInfo("Start() entered.");
    session_id.clear();
    for (const auto& [name, field] : kRequiredFields) {
        if ((request.*field).empty()) {
            LogError("Start() rejected: ", name, " is empty.");
            return {Status::kInvalidArgument, Concat(name, " is empty.")};
        }
    }
    CleanupFinishedSessions();

    StartRequest job = NormalizeStartRequest(request);
    if (!NormalizeDevice(request.runtime.device, job.runtime.device)) {
        LogError("Start() rejected: unsupported runtime.device.");
        return {Status::kInvalidArgument, "runtime.device must be 'cpu', 'cuda-ggml', 'dml', or 'auto'."};
    }

    ConnectedWorker worker;
    if (std::string error; !LaunchWorker(job, worker, error))
        return {Status::kWorkerFailure, error};

    const std::string id = std::to_string(next_session_id_++);
    Status status = OpenSession(id, job, std::move(worker));
    if (status.code == Status::kOk) {
        session_id = id;
        LogInfo("Start() succeeded. session_id=", id);
    }
    return status;
}

bool RuvidSeparationClient::LaunchWorker(StartRequest& request, ConnectedWorker& worker, std::string& error) const {
    const auto launch_on = [&](std::string device) {
        request.runtime.device = std::move(device);
        return BootstrapAndLaunchWorker(settings_.worker_folder, request, settings_.connect_timeout, worker, error);
    };
    if (request.runtime.device != "auto")
        return launch_on(request.runtime.device);

    const AutoDeviceSelection choice = SelectAutoDevice(request, settings_.worker_folder);
    LogInfo("auto device selected: ", choice.device, ", reason=", choice.reason,
            ", dml_available=", choice.dml_available, ", dedicated_vram_mb=", choice.dedicated_vram_mb);
    if (choice.dml_available) {
        if (launch_on("dml"))
            return true;
        LogWarning("auto device DML worker startup failed; falling back to CPU once. reason=", error);
    }
    return launch_on("cpu");
}

Status RuvidSeparationClient::OpenSession(const std::string& id, const StartRequest& request, ConnectedWorker worker) {
    std::unique_ptr<SessionContext> session;
    try {
        session = std::make_unique<SessionContext>(
            id, std::move(worker), [this](const Event& event) { DispatchEvent(event); },
            [this](const LogRecord& record) { DispatchLog(record); });
    } catch (const std::system_error& no_thread) {
        return {Status::kWorkerFailure, no_thread.what()};
    }

    if (!session->SendStart(request)) {
        session.reset();
        LogError("Failed to send start command to worker. session_id=", id);
        return {Status::kWorkerFailure, "Failed to send start command to worker."};
    }
    LogInfo("Start command sent to worker. session_id=", id);

    const std::lock_guard lock(sessions_mutex_);
    sessions_.emplace(id, std::move(session));
    return {};
}

Status RuvidSeparationClient::Stop(const std::string& session_id) {
    if (session_id.empty()) {
        LogError("Stop() rejected: session_id is empty.");
        return {Status::kInvalidArgument, "session_id is empty."};
    }
    LogInfo("Stop() entered. session_id=", session_id);
    auto session = TakeSession(session_id);
    if (!session) {
        LogWarning("Stop() session not found. session_id=", session_id);
        return {Status::kSessionNotFound, "session not found: " + session_id};
    }
    session->RequestStop();
    session->WaitTerminalOrKill(settings_.stop_grace);
    session.reset();
    LogInfo("Stop() completed. session_id=", session_id);
    return {};
}

void RuvidSeparationClient::RegisterEventCallback(EventCallback callback) {
    event_callback_.Replace(std::move(callback));
    LogInfo("RegisterEventCallback() updated callback target.");
}

void RuvidSeparationClient::RegisterLogCallback(LogCallback callback) {
    log_callback_.Replace(callback);
    SetLogSink(std::move(callback));
    LogInfo("RegisterLogCallback() updated callback target.");
}

std::unique_ptr<SessionContext> RuvidSeparationClient::TakeSession(const std::string& id) {
    const std::lock_guard lock(sessions_mutex_);
    auto entry = sessions_.extract(id);
    return entry ? std::move(entry.mapped()) : nullptr;
}

void RuvidSeparationClient::CleanupFinishedSessions() {
    Sessions finished;
    {
        const std::lock_guard lock(sessions_mutex_);
        for (auto next = sessions_.begin(); next != sessions_.end();) {
            if (const auto entry = next++; entry->second->IsFinished())
                finished.insert(sessions_.extract(entry));
        }
    }
    if (!finished.empty())
        LogInfo("CleanupFinishedSessions() found finished sessions: ", finished.size());
}

/// Only the destructor calls this, so no other thread can reach the map.
void RuvidSeparationClient::ShutdownAllSessions() {
    LogInfo("ShutdownAllSessions() begin. session_count=", sessions_.size());
    for (const auto& [id, session] : sessions_)
        session->RequestStop();
    for (const auto& [id, session] : sessions_)
        session->WaitTerminalOrKill(settings_.stop_grace);
    sessions_.clear();
    LogInfo("ShutdownAllSessions() completed.");
}

void RuvidSeparationClient::DispatchEvent(const Event& event) const {
    const EventCallback callback = event_callback_.Copy();
    LogInfo(DescribeEvent(event));
    if (callback)
        callback(event);
}

void RuvidSeparationClient::DispatchLog(const LogRecord& record) const {
    DeliverLog(log_callback_.Copy(), record);
}

} // namespace zqm::sdk
