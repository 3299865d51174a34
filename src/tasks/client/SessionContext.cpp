#include "tasks/client/SessionContext.h"

#include "tasks/client/Log.h"
#include "tasks/client/Protocol.h"

using namespace std::chrono_literals;

namespace zqm::sdk {
namespace {

/// How long a worker may take to leave by itself after its final event.
constexpr auto kExitGrace = 300ms;

} // namespace

SessionContext::SessionContext(std::string session_id, ConnectedWorker worker, EventCallback dispatch_event,
                               LogCallback dispatch_log)
    : session_id_(std::move(session_id)),
      worker_pid_(worker.process->Id()),
      dispatch_event_(std::move(dispatch_event)),
      dispatch_log_(std::move(dispatch_log)),
      worker_(std::move(worker)) {
    LogInfo("Session registered. session_id=", session_id_, ", worker_pid=", worker_pid_);
    reader_thread_ = std::thread(&SessionContext::ReaderLoop, this);
    LogInfo("Reader thread launched. session_id=", session_id_);
}

SessionContext::~SessionContext() {
    stop_requested_ = true;
    if (!AwaitTerminal(0ms) && !killed_)
        ForceTerminateProcess();
    reader_thread_.join();
    CleanupSessionHandles();
}

bool SessionContext::SendStart(const StartRequest& request) {
    return worker_.pipes.command_channel->WriteLine(BuildStartCommand(request, session_id_));
}

void SessionContext::RequestStop() {
    stop_requested_ = true;
    LogInfo("Stop requested flag set. session_id=", session_id_);
    worker_.pipes.command_channel->WriteLine(BuildStopCommand(session_id_));
    LogInfo("Stop command sent to worker. session_id=", session_id_);
}

void SessionContext::WaitTerminalOrKill(std::chrono::milliseconds timeout) {
    LogInfo("WaitTerminalOrKill() begin. session_id=", session_id_, ", timeout_ms=", timeout.count());
    if (AwaitTerminal(timeout)) {
        LogInfo("WaitTerminalOrKill() received terminal event. session_id=", session_id_);
        return;
    }
    LogWarning("WaitTerminalOrKill() timeout. session_id=", session_id_);
    ForceTerminateProcess();
}

void SessionContext::ReaderLoop() {
    LogInfo("ReaderLoop() entered. session_id=", session_id_);
    bool terminal = false;
    for (std::string line; !terminal && worker_.pipes.event_channel->ReadLine(line);)
        terminal = HandleLine(line);
    if (!terminal)
        SynthesizeTerminalEvent();
    SetTerminalReceived();
    reader_finished_ = true;
    LogInfo("ReaderLoop() finished. session_id=", session_id_);
}

bool SessionContext::HandleLine(const std::string& line) {
    LogInfo("ReaderLoop() raw event line. session_id=", session_id_, ", line=", line);
    const WorkerLine parsed = ParseWorkerLine(line, session_id_, worker_pid_);
    if (std::holds_alternative<MalformedLine>(parsed))
        LogWarning("ReaderLoop() ignored malformed event JSON.");
    if (const auto* record = std::get_if<LogRecord>(&parsed))
        dispatch_log_(*record);

    const auto* event = std::get_if<Event>(&parsed);
    if (!event)
        return false;
    last_progress_ = event->progress;
    dispatch_event_(*event);
    if (IsFinal(event->type))
        LogInfo("ReaderLoop() terminal event observed. session_id=", event->session_id);
    return IsFinal(event->type);
}

void SessionContext::SynthesizeTerminalEvent() {
    const bool stopped = stop_requested_;
    const Event event{.session_id = session_id_,
                      .type = stopped ? EventType::stopped : EventType::failed,
                      .worker_pid = worker_pid_,
                      .progress = last_progress_,
                      .code = stopped ? 0 : -1,
                      .message = stopped ? "Worker process stopped." : "Worker process exited unexpectedly."};
    LogWarning("ReaderLoop() synthesized terminal event. session_id=", session_id_, ", message=", event.message);
    dispatch_event_(event);
}

void SessionContext::SetTerminalReceived() {
    const std::lock_guard lock(mutex_);
    terminal_received_ = true;
    cv_.notify_all();
}

bool SessionContext::AwaitTerminal(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return cv_.wait_for(lock, timeout, [this] { return terminal_received_; });
}

void SessionContext::ForceTerminateProcess() {
    LogWarning("ForceTerminateProcess() called. session_id=", session_id_, ", worker_pid=", worker_pid_);
    worker_.process->Kill();
    killed_ = true;
}

void SessionContext::CleanupSessionHandles() {
    LogInfo("CleanupSessionHandles() begin. session_id=", session_id_);
    // The pipes go first: that frees a worker that is still writing, and tells it to leave.
    ipc::CloseBootstrapChannels(worker_.pipes);
    worker_.process->WaitForExit(kExitGrace);
    worker_.process.reset();
    LogInfo("CleanupSessionHandles() completed. session_id=", session_id_);
}

} // namespace zqm::sdk
