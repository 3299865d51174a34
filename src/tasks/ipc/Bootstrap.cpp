#include "tasks/ipc/Bootstrap.h"

#include "platform/Process.h"
#include "tasks/ipc/NamedPipeChannel.h"

#include <atomic>
#include <chrono>
#include <optional>

namespace zqm::ipc {
namespace {

using Direction = platform::PipeEnd::Direction;

constexpr const char* kCommandSwitch = "--ipc_cmd_name=";
constexpr const char* kEventSwitch = "--ipc_evt_name=";

/// A worker whose parent hangs before it has connected must not stay for ever.
constexpr std::chrono::seconds kWorkerPatience{30};

std::string NextPipeSuffix() {
    static std::atomic<std::uint64_t> pipe_counter = 0;
    return std::to_string(platform::CurrentProcessId()) + '_' + std::to_string(++pipe_counter);
}

std::optional<std::string_view> FindSwitch(int argc, char** argv, std::string_view prefix) {
    for (int index = 1; index < argc; ++index) {
        if (argv[index] && std::string_view(argv[index]).starts_with(prefix))
            return argv[index] + prefix.size();
    }
    return std::nullopt;
}

std::unique_ptr<LineChannel> OpenChannel(std::string_view path, Direction direction, std::string_view failure,
                                         std::string& error) {
    const auto deadline = std::chrono::steady_clock::now() + kWorkerPatience;
    auto channel = std::make_unique<NamedPipeChannel>(path, direction);
    if (const std::error_code reason = channel->Connect([=] { return std::chrono::steady_clock::now() < deadline; })) {
        error = FormatLastError(failure, reason);
        return nullptr;
    }
    return channel;
}

} // namespace

bool CreateClientBootstrap(ClientBootstrap& bootstrap, std::string& error) {
    bootstrap = {};
    const std::string suffix = NextPipeSuffix();
    const auto folder = std::make_shared<platform::PipeFolder>();
    std::error_code reason;
    const std::string command_pipe = folder->CreatePipe("zqm_worker_cmd_" + suffix, reason);
    const std::string event_pipe = reason ? "" : folder->CreatePipe("zqm_worker_evt_" + suffix, reason);
    if (reason) {
        error = FormatLastError("CreateNamedPipe failed.", reason);
        return false;
    }
    bootstrap.args = {kCommandSwitch + command_pipe, kEventSwitch + event_pipe};
    bootstrap.command_channel = std::make_unique<NamedPipeChannel>(command_pipe, Direction::write, folder);
    bootstrap.event_channel = std::make_unique<NamedPipeChannel>(event_pipe, Direction::read, folder);
    return true;
}

bool FinalizeClientBootstrap(ClientBootstrap& bootstrap, std::string& error, const KeepWaiting& keep_waiting) {
    if (!bootstrap.command_channel || !bootstrap.event_channel) {
        error = "IPC bootstrap channels are not ready.";
        return false;
    }
    return bootstrap.command_channel->EnsureConnected(error, keep_waiting) &&
           bootstrap.event_channel->EnsureConnected(error, keep_waiting);
}

void CloseBootstrapChannels(ClientBootstrap& bootstrap) {
    bootstrap.command_channel.reset();
    bootstrap.event_channel.reset();
}

bool OpenWorkerChannels(int argc, char** argv, IpcChannels& channels, std::string& error) {
    channels = {};
    const auto command_pipe = FindSwitch(argc, argv, kCommandSwitch);
    const auto event_pipe = FindSwitch(argc, argv, kEventSwitch);
    if (!command_pipe || !event_pipe) {
        error = "Missing IPC pipe arguments.";
        return false;
    }
    auto commands = OpenChannel(*command_pipe, Direction::read, "CreateFile command pipe failed.", error);
    if (!commands)
        return false;
    auto events = OpenChannel(*event_pipe, Direction::write, "CreateFile event pipe failed.", error);
    if (!events)
        return false;
    channels = {std::move(commands), std::move(events)};
    return true;
}

} // namespace zqm::ipc
