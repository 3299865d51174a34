#include "platform/DraftFile.h"

#include "platform/Crypto.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr std::string_view kPrefix = ".sonaro-draft-";
constexpr std::size_t kTokenBytes = 8;
constexpr int kNameAttempts = 4;
constexpr mode_t kOwnerReadWrite = S_IRUSR | S_IWUSR;

/// The names of the drafts that this process writes, which its own locks cannot tell apart. A name is unique, so
/// that it need not be compared with its folder.
struct OwnDrafts {
    std::mutex mutex;
    std::set<std::string> names;
    std::map<int, int> unnamed; ///< The descriptor of each file that has no name yet, and that of its folder.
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
void RemoveUnlessLocked(int folder, const char* draft) {
    const int descriptor = openat(folder, draft, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0)
        return;
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0)
        unlinkat(folder, draft, 0);
    close(descriptor);
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

bool IsRegularFile(int folder, const char* name) {
    struct stat status {};
    return fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode);
}

/// For file systems that have neither a rename without replacing nor links: a rival that takes the name between the
/// two steps loses its file, as it did before those calls.
std::error_code MoveToFreeName(int folder, const fs::path& from, const fs::path& to) {
    struct stat taken {};
    if (fstatat(folder, to.c_str(), &taken, AT_SYMLINK_NOFOLLOW) == 0)
        return std::make_error_code(std::errc::file_exists);
    return renameat(folder, from.c_str(), folder, to.c_str()) == 0 ? std::error_code() : LastError();
}

/// For file systems that cannot rename without replacing: the link takes the name only where it is free.
std::error_code LinkToFreeName(int folder, const fs::path& from, const fs::path& to) {
    if (linkat(folder, from.c_str(), folder, to.c_str(), 0) != 0)
        return errno == EPERM || errno == EOPNOTSUPP ? MoveToFreeName(folder, from, to) : LastError();
    unlinkat(folder, from.c_str(), 0); // Should the draft's name stay, the next sweep removes it; the file is named.
    return {};
}

/// Takes the name in one step, so that two writers who finish the same name at once cannot both have it.
std::error_code RenameToFreeName(int folder, const fs::path& from, const fs::path& to) {
    if (renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    if (errno == EINVAL || errno == ENOSYS)
        return LinkToFreeName(folder, from, to);
    return LastError();
}

/// Makes a file under a fresh draft name in the folder with `make`, which fails with EEXIST where the name is taken.
template <class Make> std::error_code TryDraftNames(fs::path& name, Make make) {
    for (int attempt = 1;; ++attempt) {
        name = NewDraftName();
        const std::error_code error = make(name);
        if (!error)
            return {};
        if (error != std::errc::file_exists || attempt == kNameAttempts) {
            name.clear();
            return error;
        }
    }
}

/// The same, counting the name among this process's drafts.
template <class Make> std::error_code MakeUnderDraftName(fs::path& name, Make make) {
    OwnDrafts& own = ownDrafts();
    const std::lock_guard lock(own.mutex);
    const std::error_code error = TryDraftNames(name, make);
    if (!error)
        own.names.insert(name.native());
    return error;
}

std::error_code LinkDescriptor(int descriptor, int folder, const fs::path& name) {
    if (linkat(descriptor, "", folder, name.c_str(), AT_EMPTY_PATH) == 0)
        return {};
    if (errno != ENOENT && errno != EPERM)
        return LastError();
    // Without the right to link a descriptor itself, its entry in the process's own table links the same file.
    const std::string entry = "/proc/self/fd/" + std::to_string(descriptor);
    return linkat(AT_FDCWD, entry.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ? std::error_code()
                                                                                         : LastError();
}

void ForgetDraftName(const fs::path& name) {
    OwnDrafts& own = ownDrafts();
    const std::lock_guard lock(own.mutex);
    own.names.erase(name.native());
}

/// Where these come, the file system cannot make a file without a name.
bool LacksUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR;
}

std::error_code NameTaken() {
    return std::make_error_code(std::errc::no_such_file_or_directory);
}

/// A name in the folder itself, not one that leads elsewhere.
bool IsPlainName(const fs::path& name) {
    return !name.empty() && !name.has_parent_path() && name != "." && name != "..";
}

int OpenUnnamed(const HeldFolder& folder, int flags, mode_t mode) {
    const int descriptor = openat(folder.Descriptor(), ".", O_TMPFILE | flags | O_CLOEXEC, mode);
    if (descriptor < 0 && !LacksUnnamedFiles(errno))
        throw std::system_error(errno, std::generic_category(), folder.Path().string());
    return descriptor;
}

/// Under the lock, so that no sweep of this process sees the name. Should a sweep elsewhere have removed it, or someone
/// who can write the folder have put something else in its place, the removal takes only a name from that folder.
int OpenUnderPassingName(const HeldFolder& folder) {
    const std::lock_guard lock(ownDrafts().mutex);
    int descriptor = -1;
    fs::path name;
    std::error_code error = TryDraftNames(name, [&](const fs::path& draft) {
        descriptor = openat(folder.Descriptor(), draft.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            kOwnerReadWrite);
        return descriptor >= 0 ? std::error_code() : LastError();
    });
    if (!error && unlinkat(folder.Descriptor(), name.c_str(), 0) != 0 && errno != ENOENT) {
        error = LastError();
        close(descriptor);
    }
    if (error)
        throw std::system_error(error, folder.Path().string());
    return descriptor;
}

} // namespace

DraftFile::DraftFile(const fs::path& folder) : DraftFile(HeldFolder(folder)) {}

DraftFile::DraftFile(HeldFolder folder, unsigned rights) : folder_(std::move(folder)) {
    const auto mode = static_cast<mode_t>(rights);
    descriptor_ = OpenUnnamed(folder_, O_WRONLY, mode);
    if (descriptor_ < 0) {
        const std::error_code error = MakeUnderDraftName(name_, [this, mode](const fs::path& name) {
            descriptor_ =
                openat(folder_.Descriptor(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
            return descriptor_ >= 0 ? std::error_code() : LastError();
        });
        if (error)
            throw std::system_error(error, folder_.Path().string());
    } else {
        OwnDrafts& own = ownDrafts();
        const std::lock_guard lock(own.mutex);
        own.unnamed.emplace(descriptor_, folder_.Descriptor());
    }
    // Waits only while a sweep in another process looks at the file under a name.
    while (flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) {
    }
}

DraftFile::~DraftFile() {
    if (descriptor_ >= 0 && !name_.empty() && Holds(name_))
        unlinkat(folder_.Descriptor(), name_.c_str(), 0);
    Close();
}

fs::path DraftFile::Path() const {
    return name_.empty() ? fs::path() : folder_.Path() / name_;
}

std::error_code DraftFile::Publish(const fs::path& name, bool may_replace) {
    if (!IsPlainName(name))
        return std::make_error_code(std::errc::invalid_argument);
    std::error_code error;
    // Linking never replaces, so an unnamed file that is to replace its target takes a name of its own first.
    if (name_.empty() && may_replace)
        error = MakeUnderDraftName(name_, [this](const fs::path& draft) { return LinkUnder(draft); });
    if (!error)
        error = name_.empty() ? LinkUnder(name) : MoveTo(name, may_replace);
    if (!error)
        Close();
    return error;
}

std::error_code DraftFile::Write(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? LastError() : std::make_error_code(std::errc::io_error);
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return {};
}

std::int64_t DraftFile::Seek(std::int64_t offset, int origin, std::error_code& error) {
    const off_t position = lseek(descriptor_, offset, origin);
    if (position < 0)
        error = LastError();
    return position;
}

std::int64_t DraftFile::Size(std::error_code& error) const {
    struct stat file {};
    if (fstat(descriptor_, &file) == 0)
        return file.st_size;
    error = LastError();
    return -1;
}

std::error_code DraftFile::LinkUnder(const fs::path& name) const {
    return LinkDescriptor(descriptor_, folder_.Descriptor(), name);
}

/// Another user who can write the folder may put something else under the draft's name at any moment; the checks
/// around the rename see whether what took the new name is the file that was written. When it is not, the rename
/// gave her file that name, and the name is taken back.
std::error_code DraftFile::MoveTo(const fs::path& name, bool may_replace) {
    if (!Holds(name_))
        return NameTaken();
    const int folder = folder_.Descriptor();
    std::error_code error;
    if (may_replace)
        error = renameat2(folder, name_.c_str(), folder, name.c_str(), 0) == 0 ? std::error_code() : LastError();
    else
        error = RenameToFreeName(folder, name_, name);
    if (error)
        return error;
    ForgetDraftName(std::exchange(name_, fs::path()));
    if (Holds(name))
        return {};
    unlinkat(folder, name.c_str(), 0);
    return NameTaken();
}

bool DraftFile::Holds(const fs::path& name) const {
    struct stat named {};
    struct stat written {};
    return fstatat(folder_.Descriptor(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
           fstat(descriptor_, &written) == 0 && S_ISREG(named.st_mode) && named.st_dev == written.st_dev &&
           named.st_ino == written.st_ino;
}

void DraftFile::Close() {
    if (descriptor_ < 0)
        return;
    OwnDrafts& own = ownDrafts();
    // Closed under the lock, so that NameUnfinishedDrafts never links a descriptor that has been given to another file.
    const std::lock_guard lock(own.mutex);
    own.unnamed.erase(descriptor_);
    if (!name_.empty())
        own.names.erase(name_.native());
    close(descriptor_);
    descriptor_ = -1;
}

Handle<FILE, fclose> OpenScratchFile(const HeldFolder& folder) {
    int descriptor = OpenUnnamed(folder, O_RDWR, kOwnerReadWrite);
    if (descriptor < 0)
        descriptor = OpenUnderPassingName(folder);
    Handle<FILE, fclose> file(fdopen(descriptor, "w+b"));
    if (!file) {
        const std::error_code error = LastError();
        close(descriptor);
        throw std::system_error(error, folder.Path().string());
    }
    return file;
}

Handle<FILE, fclose> OpenScratchFile(const fs::path& folder) {
    return OpenScratchFile(HeldFolder(folder));
}

bool NameUnfinishedDrafts() noexcept try {
    OwnDrafts& own = ownDrafts();
    const std::lock_guard lock(own.mutex);
    bool named = true;
    for (const auto& [descriptor, folder] : own.unnamed) {
        fs::path name;
        const auto link = [descriptor, folder](const fs::path& draft) {
            return LinkDescriptor(descriptor, folder, draft);
        };
        if (TryDraftNames(name, link))
            named = false;
    }
    return named;
} catch (const std::exception&) {
    return false;
}

void RemoveAbandonedDrafts(const HeldFolder& folder) {
    const int listing = openat(folder.Descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    const Handle<DIR, closedir> entries(fdopendir(listing));
    if (!entries) {
        close(listing);
        return;
    }
    OwnDrafts& own = ownDrafts();
    const std::lock_guard lock(own.mutex);
    while (const dirent* entry = readdir(entries.get())) {
        const std::string name = entry->d_name;
        const std::optional<pid_t> writer = WriterOf(name);
        if (!writer || !IsRegularFile(folder.Descriptor(), name.c_str()))
            continue;
        const bool mine = *writer == getpid();
        if (!(mine ? own.names.contains(name) : IsRunning(*writer)))
            RemoveUnlessLocked(folder.Descriptor(), name.c_str());
    }
}

void RemoveAbandonedDrafts(const fs::path& folder) {
    std::optional<HeldFolder> held;
    try {
        held.emplace(folder);
    } catch (const std::system_error&) {
        return;
    }
    RemoveAbandonedDrafts(*held);
}

} // namespace platform
