#include "platform/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <optional>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace platform {
namespace {

constexpr auto kExitPollInterval = 1ms;

class SpawnSettings {
public:
    SpawnSettings(const fs::path& working_folder, short flags) {
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        posix_spawn_file_actions_addchdir_np(&actions, working_folder.c_str());

        sigset_t none_blocked;
        sigemptyset(&none_blocked);
        posix_spawnattr_init(&attributes);
        posix_spawnattr_setsigmask(&attributes, &none_blocked);
        posix_spawnattr_setflags(&attributes, flags | POSIX_SPAWN_SETSIGMASK);
    }

    ~SpawnSettings() {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }

    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};
};

std::optional<pid_t> Spawn(const fs::path& program, std::vector<std::string> arguments, short flags) {
    std::error_code error;
    const fs::path path = fs::absolute(program, error);
    if (error)
        return std::nullopt;

    arguments.insert(arguments.begin(), path.string());
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const SpawnSettings settings(path.parent_path(), flags);
    pid_t id = 0;
    if (posix_spawn(&id, path.c_str(), &settings.actions, &settings.attributes, argv.data(), environ) != 0)
        return std::nullopt;
    return id;
}

void Reap(pid_t id) {
    while (waitpid(id, nullptr, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

std::uint64_t CurrentProcessId() {
    return getpid();
}

std::unique_ptr<ChildProcess> ChildProcess::Start(const fs::path& program, const std::vector<std::string>& arguments) {
    const auto id = Spawn(program, arguments, 0);
    return std::unique_ptr<ChildProcess>(id ? new ChildProcess(*id) : nullptr);
}

ChildProcess::~ChildProcess() {
    Kill();
    if (!reaped_)
        Reap(id_);
}

bool ChildProcess::HasExited() {
    reaped_ = reaped_ || waitpid(id_, nullptr, WNOHANG) != 0;
    return reaped_;
}

bool ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!HasExited() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(kExitPollInterval);
    return reaped_;
}

void ChildProcess::Kill() {
    if (!HasExited())
        kill(id_, SIGKILL);
}

bool StartDetached(const fs::path& program, const std::vector<std::string>& arguments) {
    const auto id = Spawn(program, arguments, POSIX_SPAWN_SETSID);
    if (id)
        std::thread(Reap, *id).detach();
    return id.has_value();
}

} // namespace platform
