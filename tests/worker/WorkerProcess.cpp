/*
 * Starts a worker program as a child process and talks to it in lines of JSON over a pair of
 * pipes. The constructor completes the handshake, so commands can be sent as soon as it returns.
 * Events are read on demand: NextEvent sets log lines aside on its way, so the log is only as
 * complete as the reading.
 */
#include "worker/WorkerProcess.h"

#include "platform/Folders.h"

#include <sys/wait.h>

#include <stdexcept>

namespace test {

namespace fs = std::filesystem;
using nlohmann::json;

fs::path StarterPackage(const std::string& package) {
    return platform::ExecutableFolder().parent_path() / "models" / package;
}

fs::path TestModel(const std::string& name) {
    return platform::ExecutableFolder().parent_path() / "test-models" / (name + ".onnx");
}

json StartCommand(const std::string& model, const fs::path& model_location, const fs::path& input,
                  const fs::path& output_dir) {
    return {{"cmd", "start"},
            {"session_id", "7"},
            {"model", model},
            {"model_dir_or_xml", model_location.string()},
            {"input_audio", input.string()},
            {"output_dir", output_dir.string()}};
}

WorkerProcess::WorkerProcess(const std::string& program, const std::vector<std::string>& switches) {
    std::string error;
    if (!zqm::ipc::CreateClientBootstrap(pipes_, error))
        throw std::runtime_error(error);
    // The switches must join the arguments before the start below, which passes them on.
    pipes_.args.insert(pipes_.args.end(), switches.begin(), switches.end());
    process_ = platform::ChildProcess::Start(platform::ExecutableFolder() / program, pipes_.args);
    // The callback lets the handshake give up once the child has exited. It uses process_, so the
    // null check has to come first.
    if (!process_ || !zqm::ipc::FinalizeClientBootstrap(pipes_, error, [this] { return !process_->HasExited(); }))
        throw std::runtime_error(program + " did not start. " + error);
}

void WorkerProcess::Send(const std::string& line) {
    pipes_.command_channel->WriteLine(line);
}

void WorkerProcess::CloseCommands() {
    pipes_.command_channel->Close();
}

json WorkerProcess::NextEvent() {
    for (std::string line; pipes_.event_channel->ReadLine(line);) {
        // Taken before the line is parsed, and for log lines too, so that it tells when the worker
        // was last heard.
        last_line_read_ = std::chrono::steady_clock::now();
        json object = json::parse(line);
        if (object.at("type") != "log")
            return object;
        log_messages_.push_back(object.at("message"));
    }
    return nullptr;
}

std::vector<json> WorkerProcess::RemainingEvents() {
    std::vector<json> events;
    for (json event = NextEvent(); !event.is_null(); event = NextEvent())
        events.push_back(event);
    return events;
}

int WorkerProcess::ExitCode() const {
    siginfo_t info{};
    // WNOWAIT leaves the ended child to be reaped by its owner, and lets this be called again.
    waitid(P_PID, Id(), &info, WEXITED | WNOWAIT);
    // For a child that a signal killed, si_status holds the signal's number, not an exit code.
    return info.si_code == CLD_EXITED ? info.si_status : -1;
}

} // namespace test
