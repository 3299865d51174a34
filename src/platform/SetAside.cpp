/*
 * Moves a file and its companions into a new folder beside them, in steps that can be taken up
 * again after a kill. SetAside picks a free folder name, writes it to the record as begun, and
 * only then has CompleteSetAside move the entries; a later start finds the name through
 * ReadSetAsides and can call CompleteSetAside again. MarkSetAsideUntold and MarkSetAsideTold
 * afterwards change or drop the entry. Names are resolved relative to an opened Folder, so the
 * steps of one call keep to the same directory even if its path is renamed meanwhile.
 */
#include "platform/SetAside.h"

#include "platform/Handle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <sstream>

namespace platform {
namespace {

// Bounds the search in freeLabel, which gives up with EEXIST after `label-100`.
constexpr int kMaxLabels = 100;
constexpr std::size_t kMaxRecordBytes = 64 * 1024;
// The first word of a record line. readEntries skips a line with any other word, so changing
// either one drops the entries already on disk.
constexpr const char* kBegun = "begun";
constexpr const char* kUntold = "untold";

// One hook for the whole process, held without a lock: set it while no set-aside is running.
std::function<void()>& stepHook() {
    static std::function<void()> hook;
    return hook;
}

void step() {
    if (stepHook())
        stepHook()();
}

// Takes a stat that followed no link, or one of an open descriptor; with a followed link it would
// judge the link's target.
bool isOwnFolder(const struct stat& found) {
    return S_ISDIR(found.st_mode) && found.st_uid == geteuid();
}

/// A folder, opened once, that every step on the names in it goes through.
class Folder {
public:
    explicit Folder(const std::filesystem::path& path)
        : descriptor_(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    // O_NOFOLLOW makes the open fail when the name is a link, so moves cannot be led out of the
    // parent folder.
    Folder(const Folder& parent, const std::string& name)
        : descriptor_(openat(parent.get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)) {}

    bool isOpen() const { return static_cast<bool>(descriptor_); }
    int get() const { return descriptor_.get(); }

    /// Nothing when there is no such entry, or it cannot be looked at.
    std::optional<struct stat> status(const std::string& name) const {
        struct stat found {};
        if (fstatat(descriptor_.get(), name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0)
            return std::nullopt;
        return found;
    }

    // Relies on the errno that status has just left. A name that cannot be looked at, for example
    // for EACCES, counts as taken.
    bool exists(const std::string& name) const { return status(name) || errno != ENOENT; }

    bool sync() const {
        step();
        return fsync(descriptor_.get()) == 0;
    }

    // A name that is already gone counts as removed, so a repeated run gets past a removal that an
    // earlier one made.
    bool remove(const std::string& name) const {
        step();
        return unlinkat(descriptor_.get(), name.c_str(), 0) == 0 || errno == ENOENT;
    }

    /// Never replaces an entry. Where the file system has no such rename, a second link and the removal of the first
    /// do the same; where it has no links either, a plain rename, as the target folder is a new one of our own and the
    /// name was free in it.
    bool moveInto(const std::string& name, const Folder& target) const {
        step();
        if (renameat2(get(), name.c_str(), target.get(), name.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        // These three mean that the rename flag is not supported here. Any other error, EEXIST
        // above all, is a real refusal and must not reach the fallbacks.
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
            return false;
        step();
        // linkat fails with EEXIST on a taken name, which keeps the promise not to replace. A kill
        // between the link and the removal leaves both names on one inode; CompleteSetAside
        // recognises that with sameFile.
        if (linkat(get(), name.c_str(), target.get(), name.c_str(), 0) == 0)
            return remove(name);
        if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK)
            return false;
        step();
        return renameat(get(), name.c_str(), target.get(), name.c_str()) == 0;
    }

private:
    Descriptor descriptor_;
};

std::optional<std::string> readRecord(const Folder& folder, const std::string& name) {
    // O_NONBLOCK keeps the open from hanging on a FIFO of that name. The type and owner are then
    // checked on the descriptor, so they hold for the very file that is read.
    const Descriptor file(openat(folder.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat found {};
    if (!file || fstat(file.get(), &found) != 0 || !S_ISREG(found.st_mode) || found.st_uid != geteuid())
        return std::nullopt;
    std::string bytes(std::min<std::size_t>(static_cast<std::size_t>(found.st_size), kMaxRecordBytes), '\0');
    const ssize_t read_bytes = pread(file.get(), bytes.data(), bytes.size(), 0);
    if (read_bytes < 0)
        return std::nullopt;
    bytes.resize(static_cast<std::size_t>(read_bytes));
    return bytes;
}

/// Replaces the record in one step, through a draft of its own name that a kill may leave and the next write removes.
bool writeRecord(const Folder& folder, const std::string& name, const std::vector<SetAsideEntry>& entries) {
    // No entries means no record: the file is removed, not left empty. Removing a record that does
    // not exist succeeds too.
    if (entries.empty())
        return folder.remove(name) && folder.sync();
    std::string bytes;
    for (const SetAsideEntry& entry : entries)
        bytes += std::string(entry.begun ? kBegun : kUntold) + ' ' + entry.folder + '\n';
    const std::string draft = name + ".draft";
    // A draft left by a kill has to go first, as O_EXCL below refuses an existing name.
    if (!folder.remove(draft))
        return false;
    step();
    const Descriptor file(
        openat(folder.get(), draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file)
        return false;
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t count = write(file.get(), bytes.data() + written, bytes.size() - written);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            // The removal of the draft may overwrite errno, and the caller is to see why the write
            // failed.
            const int failure = errno;
            folder.remove(draft);
            errno = failure;
            return false;
        }
        written += static_cast<std::size_t>(count);
    }
    // The draft's bytes must reach the disk before the rename; otherwise a crash could leave the
    // record's name on an empty or partial file.
    step();
    if (fsync(file.get()) != 0) {
        const int failure = errno;
        folder.remove(draft);
        errno = failure;
        return false;
    }
    step();
    if (renameat(folder.get(), draft.c_str(), folder.get(), name.c_str()) != 0)
        return false;
    return folder.sync();
}

std::string recordName(const AsidePlace& place) {
    return place.name + kSetAsideRecordSuffix;
}

/// Only folders of this place's own making: a name of one element that starts with the file's name and a dot.
bool isOwnLabel(const AsidePlace& place, const std::string& folder) {
    return folder.size() > place.name.size() + 1 && folder.starts_with(place.name + '.') &&
           folder.find('/') == std::string::npos && folder != "." && folder != "..";
}

std::vector<SetAsideEntry> readEntries(const AsidePlace& place, const Folder& folder) {
    std::vector<SetAsideEntry> entries;
    const std::optional<std::string> bytes = readRecord(folder, recordName(place));
    if (!bytes)
        return entries;
    std::istringstream lines(*bytes);
    for (std::string line; std::getline(lines, line);) {
        // Only the first space divides the line: `begun app.db.my copy` gives the state `begun`
        // and the folder `app.db.my copy`.
        const std::size_t space = line.find(' ');
        if (space == std::string::npos)
            continue;
        const std::string state = line.substr(0, space);
        SetAsideEntry entry{line.substr(space + 1), state == kBegun};
        // Of two lines with the same folder the first counts, so changeEntry has a single entry to
        // change.
        if ((state == kBegun || state == kUntold) && isOwnLabel(place, entry.folder) &&
            std::ranges::none_of(entries, [&](const SetAsideEntry& known) { return known.folder == entry.folder; }))
            entries.push_back(entry);
    }
    return entries;
}

// A recorded name is passed over even when no such folder exists, since a start may be killed
// between writing the record and making the folder. With `app.db.old` on disk and `app.db.old-2`
// in the record, the result is `app.db.old-3`.
std::optional<std::string> freeLabel(const Folder& folder, const std::string& label,
                                     const std::vector<SetAsideEntry>& recorded) {
    for (int number = 1; number <= kMaxLabels; ++number) {
        const std::string candidate = number == 1 ? label : label + '-' + std::to_string(number);
        const bool inRecord =
            std::ranges::any_of(recorded, [&](const SetAsideEntry& entry) { return entry.folder == candidate; });
        if (!inRecord && !folder.exists(candidate))
            return candidate;
    }
    errno = EEXIST;
    return std::nullopt;
}

/// The set-aside's folder, made where it is missing; nothing when its place holds anything but a folder of the user's.
std::optional<Folder> asideFolder(const Folder& parent, const std::string& name) {
    step();
    // An existing folder is accepted, because completing an interrupted set-aside comes here a
    // second time.
    if (mkdirat(parent.get(), name.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        return std::nullopt;
    Folder made(parent, name);
    struct stat found {};
    if (!made.isOpen() || fstat(made.get(), &found) != 0)
        return std::nullopt;
    if (!isOwnFolder(found)) {
        errno = EEXIST;
        return std::nullopt;
    }
    return made;
}

// Inode numbers are unique only within one device, so both have to match.
bool sameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// The companions first and the file last.
std::vector<std::string> namesToMove(const AsidePlace& place) {
    std::vector<std::string> names;
    for (const std::string& suffix : place.companion_suffixes)
        names.push_back(place.name + suffix);
    names.push_back(place.name);
    return names;
}

// Rewrites the record with the entry marked untold or left out. A folder that is not in the record
// is a success, so the call can be repeated.
bool changeEntry(const AsidePlace& place, const std::string& folder, bool untold) {
    const Folder opened(place.folder);
    if (!opened.isOpen())
        return false;
    std::vector<SetAsideEntry> entries = readEntries(place, opened);
    const auto entry = std::ranges::find(entries, folder, &SetAsideEntry::folder);
    if (entry == entries.end())
        return true;
    if (untold)
        entry->begun = false;
    else
        entries.erase(entry);
    return writeRecord(opened, recordName(place), entries);
}

} // namespace

EntryKind KindOfEntry(const std::filesystem::path& folder, const std::string& name) {
    const Folder opened(folder);
    if (!opened.isOpen())
        return EntryKind::Other;
    const std::optional<struct stat> found = opened.status(name);
    // errno still comes from the fstatat in status; no call may be put between the two.
    if (!found)
        return errno == ENOENT ? EntryKind::Missing : EntryKind::Other;
    return S_ISREG(found->st_mode) && found->st_uid == geteuid() ? EntryKind::OwnFile : EntryKind::Other;
}

std::vector<SetAsideEntry> ReadSetAsides(const AsidePlace& place) {
    const Folder opened(place.folder);
    return opened.isOpen() ? readEntries(place, opened) : std::vector<SetAsideEntry>{};
}

// The label must pass isOwnLabel for this place, or readEntries will skip the entry later. When
// CompleteSetAside fails, the entry stays in the record as begun, so that the move can be tried
// again.
std::optional<std::string> SetAside(const AsidePlace& place, const std::string& label) {
    const Folder opened(place.folder);
    if (!opened.isOpen())
        return std::nullopt;
    std::vector<SetAsideEntry> entries = readEntries(place, opened);
    const std::optional<std::string> target = freeLabel(opened, label, entries);
    if (!target)
        return std::nullopt;
    entries.push_back({*target, true});
    if (!writeRecord(opened, recordName(place), entries) || !CompleteSetAside(place, *target))
        return std::nullopt;
    return target;
}

bool CompleteSetAside(const AsidePlace& place, const std::string& folder) {
    const Folder opened(place.folder);
    if (!opened.isOpen())
        return false;
    const std::optional<Folder> aside = asideFolder(opened, folder);
    if (!aside)
        return false;
    const std::vector<std::string> names = namesToMove(place);
    // Looked up once before the loop, and it must stay so: looking again after the file's own move
    // would change its meaning. When set, the earlier run had already moved the file, and what now
    // has these names here is newer.
    const std::optional<struct stat> setAside = aside->status(place.name);
    for (const std::string& name : names) {
        const std::optional<struct stat> here = opened.status(name);
        if (!here)
            continue;
        const std::optional<struct stat> there = aside->status(name);
        // A second link that a kill left, or what a killed start began in the file's place.
        if ((there && sameFile(*here, *there)) || setAside) {
            if (!opened.remove(name))
                return false;
            continue;
        }
        // The file has not been moved yet and a different entry has this name in the folder, so
        // neither can be given up.
        if (there) {
            errno = EEXIST;
            return false;
        }
        if (!opened.moveInto(name, *aside))
            return false;
    }
    // The target is synced before the source, so that the new names are on their way to disk
    // before the old ones are dropped there.
    return aside->sync() && opened.sync();
}

bool MarkSetAsideUntold(const AsidePlace& place, const std::string& folder) {
    return changeEntry(place, folder, true);
}

bool MarkSetAsideTold(const AsidePlace& place, const std::string& folder) {
    return changeEntry(place, folder, false);
}

void SetSetAsideStepHookForTests(std::function<void()> hook) {
    stepHook() = std::move(hook);
}

} // namespace platform
