#include "platform/DraftFile.h"

#include "platform/Crypto.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <charconv>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr std::string_view kPrefix = ".sonaro-draft-";
constexpr std::size_t kTokenBytes = 8;
constexpr int kNameAttempts = 4;

/// The names of the drafts that this process writes, which its own locks cannot tell apart. A name is unique, so
/// that it need not be compared with its folder, which may be written in more than one way.
struct OwnDrafts {
    std::mutex mutex;
    std::set<std::string> names;
};

OwnDrafts& ownDrafts() {
    static OwnDrafts drafts;
    return drafts;
}

std::string NewDraftName() {
    return std::string(kPrefix) + std::to_string(getpid()) + '-' + ToHex(RandomBytes(kTokenBytes));
}

bool IsLowerHex(std::string_view text) {
    return text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

/// The writer's process id, for a name of the form that NewDraftName gives.
std::optional<pid_t> WriterOf(std::string_view name) {
    if (!name.starts_with(kPrefix))
        return std::nullopt;
    name.remove_prefix(kPrefix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos)
        return std::nullopt;
    const std::string digits(name.substr(0, dash));
    const std::string_view token = name.substr(dash + 1);
    pid_t pid = 0;
    const char* const digits_end = digits.c_str() + digits.size();
    const auto [end, error] = std::from_chars(digits.c_str(), digits_end, pid);
    if (error != std::errc() || end != digits_end || pid <= 0 || token.size() != 2 * kTokenBytes || !IsLowerHex(token))
        return std::nullopt;
    return pid;
}

bool IsRunning(pid_t pid) {
    return kill(pid, 0) == 0 || errno == EPERM;
}

/// A writer whose process id belongs to another namespace, and may look like a stranger's or like this process's own,
/// still shows by its lock.
void RemoveUnlessLocked(const fs::path& draft) {
    const int descriptor = open(draft.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0)
        return;
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        unlink(draft.c_str());
    close(descriptor);
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// For file systems that have neither a rename without replacing nor links: a rival that takes the name between the
/// two steps loses its file, as it did before those calls.
std::error_code MoveToFreeName(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (fs::exists(fs::symlink_status(to, error)))
        return std::make_error_code(std::errc::file_exists);
    fs::rename(from, to, error);
    return error;
}

/// For file systems that cannot rename without replacing: the link takes the name only where it is free.
std::error_code LinkToFreeName(const fs::path& from, const fs::path& to) {
    if (link(from.c_str(), to.c_str()) != 0)
        return errno == EPERM || errno == EOPNOTSUPP ? MoveToFreeName(from, to) : LastError();
    unlink(from.c_str()); // Should the draft's name stay, the next sweep removes it; the target keeps the file.
    return {};
}

/// Takes the name in one step, so that two writers who finish the same name at once cannot both have it.
std::error_code RenameToFreeName(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno == EINVAL || errno == ENOSYS)
        return LinkToFreeName(from, to);
    return LastError();
}

} // namespace

DraftFile::DraftFile(const fs::path& folder) {
    OwnDrafts& own = ownDrafts();
    const std::lock_guard lock(own.mutex);
    for (int attempt = 1;; ++attempt) {
        path_ = folder / NewDraftName();
        descriptor_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (descriptor_ >= 0)
            break;
        if (errno != EEXIST || attempt == kNameAttempts)
            throw std::system_error(errno, std::generic_category(), path_.string());
    }
    own.names.insert(path_.filename().native());
    // Waits only while a sweep in another process looks at the new file.
    while (flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) {
    }
}

DraftFile::~DraftFile() {
    if (descriptor_ >= 0)
        unlink(path_.c_str());
    Close();
}

std::error_code DraftFile::Publish(const fs::path& target, bool may_replace) {
    std::error_code error;
    if (may_replace)
        fs::rename(path_, target, error);
    else
        error = RenameToFreeName(path_, target);
    if (!error)
        Close();
    return error;
}

void DraftFile::Close() {
    if (descriptor_ < 0)
        return;
    OwnDrafts& own = ownDrafts();
    const std::lock_guard lock(own.mutex);
    own.names.erase(path_.filename().native());
    close(descriptor_);
    descriptor_ = -1;
}

void RemoveAbandonedDrafts(const fs::path& folder) {
    OwnDrafts& own = ownDrafts();
    const std::lock_guard lock(own.mutex);
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().native();
        const std::optional<pid_t> writer = WriterOf(name);
        if (std::error_code unknown; !writer || !entry->is_regular_file(unknown) || entry->is_symlink(unknown))
            continue;
        const bool mine = *writer == getpid();
        if (!(mine ? own.names.contains(name) : IsRunning(*writer)))
            RemoveUnlessLocked(entry->path());
    }
}

} // namespace platform
