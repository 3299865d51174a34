#include "platform/Process.h"

#include "platform/Handle.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace platform {
namespace {

constexpr auto kExitPollInterval = 1ms;
constexpr int kImageDescriptor = STDERR_FILENO + 1;

class SpawnSettings {
public:
    SpawnSettings(const fs::path& working_folder, short flags, std::optional<int> image = {}) {
        posix_spawn_file_actions_init(&actions);
        if (image)
            posix_spawn_file_actions_adddup2(&actions, *image, kImageDescriptor);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclosefrom_np(&actions, image ? kImageDescriptor + 1 : kImageDescriptor);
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

std::optional<pid_t> Spawn(const fs::path& path, std::vector<std::string> arguments, const SpawnSettings& settings) {
    arguments.insert(arguments.begin(), path.string());
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t id = 0;
    if (posix_spawn(&id, path.c_str(), &settings.actions, &settings.attributes, argv.data(), environ) != 0)
        return std::nullopt;
    return id;
}

std::optional<pid_t> SpawnInOwnFolder(const fs::path& program, const std::vector<std::string>& arguments, short flags) {
    std::error_code error;
    const fs::path path = fs::absolute(program, error);
    return error ? std::nullopt : Spawn(path, arguments, SpawnSettings(path.parent_path(), flags));
}

void Reap(pid_t id) {
    while (waitpid(id, nullptr, 0) < 0 && errno == EINTR) {
    }
}

bool ReapInBackground(std::optional<pid_t> id) {
    if (id)
        std::thread(Reap, *id).detach();
    return id.has_value();
}

/// Null when it cannot be made.
/// A memory file for a program, which Seal() then closes to every change.
Handle<FILE, fclose> MemoryFile() {
    const int descriptor = memfd_create("program", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    Handle<FILE, fclose> file(descriptor < 0 ? nullptr : fdopen(descriptor, "w"));
    if (!file && descriptor >= 0)
        close(descriptor);
    return file;
}

bool Seal(FILE* file) {
    return fflush(file) == 0 &&
           fcntl(fileno(file), F_ADD_SEALS, F_SEAL_WRITE | F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) == 0;
}

Handle<FILE, fclose> SealedMemoryFile(std::string_view bytes) {
    Handle<FILE, fclose> file = MemoryFile();
    const bool sealed = file && fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() && Seal(file.get());
    return sealed ? std::move(file) : nullptr;
}

} // namespace

std::uint64_t CurrentProcessId() {
    return getpid();
}

std::unique_ptr<ChildProcess> ChildProcess::Start(const fs::path& program, const std::vector<std::string>& arguments) {
    const auto id = SpawnInOwnFolder(program, arguments, 0);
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
    return ReapInBackground(SpawnInOwnFolder(program, arguments, POSIX_SPAWN_SETSID));
}

bool StartDetachedImage(std::string_view image, const fs::path& working_folder) {
    const auto file = SealedMemoryFile(image);
    return file && StartDetachedSealedImage(fileno(file.get()), working_folder);
}

bool StartDetachedSealedImage(int sealed_descriptor, const fs::path& working_folder) {
    const SpawnSettings settings(working_folder, POSIX_SPAWN_SETSID, sealed_descriptor);
    return ReapInBackground(Spawn("/proc/self/fd/" + std::to_string(kImageDescriptor), {}, settings));
}

Descriptor SealedMemoryCopy(int descriptor, std::uint64_t bytes) {
    const Handle<FILE, fclose> file = MemoryFile();
    if (!file)
        return Descriptor();
    std::vector<char> piece(std::size_t{1} << 20);
    for (std::uint64_t left = bytes; left > 0;) {
        const ssize_t read_bytes = read(descriptor, piece.data(), std::min<std::uint64_t>(piece.size(), left));
        if (read_bytes < 0 && errno == EINTR)
            continue;
        if (read_bytes <= 0)
            return Descriptor();
        const auto size = static_cast<std::size_t>(read_bytes);
        if (fwrite(piece.data(), 1, size, file.get()) != size)
            return Descriptor();
        left -= size;
    }
    return Seal(file.get()) ? Descriptor(fcntl(fileno(file.get()), F_DUPFD_CLOEXEC, 0)) : Descriptor();
}

} // namespace platform
