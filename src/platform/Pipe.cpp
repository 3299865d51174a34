#include "platform/Pipe.h"

#include "platform/Environment.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <utility>

namespace fs = std::filesystem;

namespace platform {
namespace {

/// Lies beside the pipes, locked for as long as their maker lives.
constexpr const char* kOwnerFile = "owner";

std::error_code LastError() {
    return {errno, std::generic_category()};
}

fs::path CreatePrivateFolder(std::error_code& error) {
    for (const fs::path parent : {EnvironmentValue("XDG_RUNTIME_DIR"), EnvironmentValue("TMPDIR"), {"/tmp"}}) {
        std::string folder = parent / "zqm_pipes_XXXXXX";
        if (parent.is_absolute() && mkdtemp(folder.data()))
            return folder;
    }
    error = LastError();
    return {};
}

int LockAsOwner(const fs::path& folder) {
    const int lock = open((folder / kOwnerFile).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR);
    flock(lock, LOCK_EX);
    return lock;
}

/// False for a folder that never had an owner.
bool OwnerHasDied(const fs::path& folder) {
    const int lock = open((folder / kOwnerFile).c_str(), O_RDONLY | O_CLOEXEC);
    if (lock < 0)
        return false;
    const bool is_free = flock(lock, LOCK_SH | LOCK_NB) == 0;
    close(lock);
    return is_free;
}

/// Holds SIGPIPE back from this thread and drops it, whatever the rest of the process does with that signal.
class QuietBrokenPipe {
public:
    QuietBrokenPipe() {
        sigemptyset(&broken_pipe_);
        sigaddset(&broken_pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &broken_pipe_, &previous_mask_);
    }

    ~QuietBrokenPipe() {
        const timespec at_once{};
        sigtimedwait(&broken_pipe_, nullptr, &at_once);
        pthread_sigmask(SIG_SETMASK, &previous_mask_, nullptr);
    }

    QuietBrokenPipe(const QuietBrokenPipe&) = delete;
    QuietBrokenPipe& operator=(const QuietBrokenPipe&) = delete;

private:
    sigset_t broken_pipe_{};
    sigset_t previous_mask_{};
};

/// After a failed transfer: whether to try again, having waited until that is worth while.
bool AwaitRetry(int descriptor, short events) {
    if (errno != EAGAIN)
        return errno == EINTR;
    pollfd request{descriptor, events, 0};
    return poll(&request, 1, -1) >= 0 || errno == EINTR;
}

} // namespace

PipeFolder::~PipeFolder() {
    std::error_code ignored;
    if (!path_.empty())
        fs::remove_all(path_, ignored);
    if (owner_lock_ >= 0)
        close(owner_lock_);
}

fs::path PipeFolder::CreatePipe(std::string_view name, std::error_code& error) {
    error.clear();
    if (path_.empty())
        path_ = CreatePrivateFolder(error);
    if (!error && owner_lock_ < 0)
        owner_lock_ = LockAsOwner(path_);
    if (!error && mkfifo((path_ / name).c_str(), S_IRUSR | S_IWUSR) != 0)
        error = LastError();
    return error ? fs::path() : path_ / name;
}

PipeEnd::PipeEnd(fs::path path, Direction direction) : path_(std::move(path)), direction_(direction) {}

PipeEnd::~PipeEnd() {
    Close();
}

bool PipeEnd::TryConnect(std::error_code& error) {
    error.clear();
    if ((descriptor_ >= 0 || Open(error)) && (direction_ == Direction::write || WriterHasCome()))
        return true;
    if (!error && OwnerHasDied(path_.parent_path()))
        error = std::make_error_code(std::errc::broken_pipe);
    return false;
}

bool PipeEnd::Open(std::error_code& error) {
    if (!fs::is_fifo(path_, error)) {
        if (!error)
            error = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    descriptor_ = open(path_.c_str(), (direction_ == Direction::read ? O_RDONLY : O_WRONLY) | O_NONBLOCK | O_CLOEXEC);
    const bool no_reader_yet = descriptor_ < 0 && errno == ENXIO;
    if (descriptor_ < 0 && !no_reader_yet)
        error = LastError();
    return descriptor_ >= 0;
}

bool PipeEnd::WriterHasCome() {
    if (first_byte_)
        return true;
    char byte = 0;
    const ssize_t count = read(descriptor_, &byte, 1);
    if (count > 0)
        first_byte_ = byte;
    if (count != 0)
        return count > 0 || errno == EAGAIN;
    // No writer now. The pipe hangs up only if there has been one.
    pollfd request{descriptor_, POLLIN, 0};
    return poll(&request, 1, 0) > 0;
}

std::size_t PipeEnd::Read(std::span<char> buffer) {
    if (first_byte_ && !buffer.empty()) {
        buffer.front() = *first_byte_;
        first_byte_.reset();
        return 1;
    }
    for (;;) {
        if (const ssize_t count = read(descriptor_, buffer.data(), buffer.size()); count >= 0)
            return count;
        if (!AwaitRetry(descriptor_, POLLIN))
            return 0;
    }
}

bool PipeEnd::Write(std::string_view bytes) {
    const QuietBrokenPipe quiet;
    while (!bytes.empty()) {
        if (const ssize_t count = write(descriptor_, bytes.data(), bytes.size()); count >= 0)
            bytes.remove_prefix(count);
        else if (!AwaitRetry(descriptor_, POLLOUT))
            return false;
    }
    return true;
}

void PipeEnd::Close() {
    if (descriptor_ >= 0)
        close(std::exchange(descriptor_, -1));
    first_byte_.reset();
}

} // namespace platform
