#include "platform/Folders.h"

#include "platform/Environment.h"
#include "platform/ProcessState.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace platform {
namespace {

fs::path HomeFolder() {
    if (const std::string home = EnvironmentValue("HOME"); !home.empty())
        return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

constexpr mode_t kOwnerOnly = S_IRWXU;

bool IsFolder(const fs::path& folder) {
    struct stat status {};
    return stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

/// mkdir -p, each new folder 0700. The umask can only take rights away from that.
bool MakeMissingFolders(const fs::path& folder) {
    if (mkdir(folder.c_str(), kOwnerOnly) == 0)
        return true;
    if (errno == EEXIST)
        return IsFolder(folder);
    const fs::path parent = folder.parent_path();
    if (errno != ENOENT || parent.empty() || parent == folder || !MakeMissingFolders(parent))
        return false;
    return mkdir(folder.c_str(), kOwnerOnly) == 0 || (errno == EEXIST && IsFolder(folder));
}

/// False when the folder, or a link at its place, is not the effective user's: whoever owns it decides who enters it.
bool IsOwnFolder(const fs::path& folder) {
    struct stat place {};
    struct stat status {};
    return lstat(folder.c_str(), &place) == 0 && place.st_uid == geteuid() && stat(folder.c_str(), &status) == 0 &&
           S_ISDIR(status.st_mode) && status.st_uid == geteuid();
}

/// An entry of the lists of users and groups may be of any length: a group of thousands of members is one line. Its
/// text is read into a buffer that grows until the entry fits, up to this size.
constexpr std::size_t kMostEntryBytes = 16 << 20;

/// The result of `read` (a function of the *_r family, given the text's buffer), retried with a buffer twice as large
/// while the entry does not fit, and as it was once the buffer is at its largest.
template <class Read> int ReadGrowing(std::vector<char>& text, const Read& read) {
    for (;;) {
        const int result = read(text.data(), text.size());
        if (result != ERANGE || text.size() >= kMostEntryBytes)
            return result;
        text.resize(std::min(2 * text.size(), kMostEntryBytes));
    }
}

/// The user's name, for the member lists of groups; empty when the user has no entry.
std::string UserName() {
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> text(1 << 14);
    const int result = ReadGrowing(
        text, [&](char* buffer, std::size_t size) { return getpwuid_r(geteuid(), &entry, buffer, size, &found); });
    return result == 0 && found ? found->pw_name : "";
}

/// The lists of users and groups have one cursor each for the whole process.
std::mutex lists_mutex;

/// True when every entry of the group's number names no member but the user and root; false also when the list cannot
/// be read to its end (an entry too long for the largest buffer stops it), or holds no entry of that number. A number
/// may have several entries, each with its own members.
bool HasNoOtherMember(gid_t group, const std::string& user) {
    bool listed = false;
    bool alone = true;
    setgrent();
    ::group entry{};
    std::vector<char> text(1 << 16);
    for (::group* found = nullptr; alone;) {
        const int result =
            ReadGrowing(text, [&](char* buffer, std::size_t size) { return getgrent_r(&entry, buffer, size, &found); });
        if (result != 0 || !found) {
            alone = result == ENOENT;
            break;
        }
        if (found->gr_gid != group)
            continue;
        listed = true;
        for (char** member = found->gr_mem; *member && alone; ++member)
            alone = std::string_view(*member) == "root" || (!user.empty() && user == *member);
    }
    endgrent();
    return listed && alone;
}

/// True when no user but the effective one and root has the group as her primary group; false also when the list
/// cannot be read to its end (an entry too long for the largest buffer stops it).
bool IsNoOthersPrimaryGroup(gid_t group) {
    bool alone = true;
    setpwent();
    passwd entry{};
    std::vector<char> text(1 << 14);
    for (passwd* other = nullptr; alone;) {
        const int result =
            ReadGrowing(text, [&](char* buffer, std::size_t size) { return getpwent_r(&entry, buffer, size, &other); });
        if (result != 0 || !other) {
            alone = result == ENOENT;
            break;
        }
        alone = other->pw_gid != group || other->pw_uid == geteuid() || other->pw_uid == 0;
    }
    endpwent();
    return alone;
}

/// True when no user but the effective one has the group, as a member under any entry of its number or as the
/// primary group: a private group of the user's. Root, who may rename any folder anyway, does not count. A group
/// without an entry may be anybody's.
bool IsUsersOwnGroup(gid_t group) {
    const std::string user = UserName();
    const std::scoped_lock lock(lists_mutex);
    return HasNoOtherMember(group, user) && IsNoOthersPrimaryGroup(group);
}

constexpr std::uint16_t kAclVersion = 2;
constexpr std::uint16_t kAclUser = 0x02;
constexpr std::uint16_t kAclGroup = 0x08;
constexpr std::uint16_t kAclMask = 0x10;
constexpr std::uint16_t kAclWrite = 0x02;
constexpr std::uint16_t kAclSearch = 0x01;

/// An entry of the access list as the kernel keeps it in the folder's "system.posix_acl_access" attribute.
struct AclEntry {
    std::uint16_t tag;
    std::uint16_t rights;
    std::uint32_t id;
};

/// An extended attribute, and so an access list, is never longer than this (XATTR_SIZE_MAX).
constexpr std::size_t kMostAttributeBytes = 64 << 10;

/// The bytes of the folder's access list in the kernel's form; none where it has no list or its file system keeps
/// none. Read whatever its length: the buffer grows while the list does not fit. Nothing when it cannot be read.
std::optional<std::vector<char>> ReadAccessList(const fs::path& folder) {
    std::vector<char> bytes(4096);
    for (;;) {
        const ssize_t size = getxattr(folder.c_str(), "system.posix_acl_access", bytes.data(), bytes.size());
        if (size >= 0) {
            bytes.resize(static_cast<std::size_t>(size));
            return bytes;
        }
        if (errno == ENODATA || errno == EOPNOTSUPP)
            return std::vector<char>();
        if (errno != ERANGE || bytes.size() >= kMostAttributeBytes)
            return std::nullopt;
        bytes.resize(std::min(2 * bytes.size(), kMostAttributeBytes));
    }
}

/// True when the folder's access list grants the right (kAclWrite, kAclSearch) to a named user or group: one who is
/// neither its owner, the effective user nor root, or a group that is not the user's own. A list that cannot be read,
/// or is not of the kernel's form, may grant anyone anything.
bool AccessListGrantsOthers(const fs::path& folder, uid_t owner, std::uint16_t right) {
    const std::optional<std::vector<char>> bytes = ReadAccessList(folder);
    if (!bytes)
        return true;
    if (bytes->empty())
        return false;
    std::uint32_t version = 0;
    if (bytes->size() < sizeof version)
        return true;
    std::memcpy(&version, bytes->data(), sizeof version);
    if (version != kAclVersion)
        return true;
    std::vector<AclEntry> entries((bytes->size() - sizeof version) / sizeof(AclEntry));
    std::memcpy(entries.data(), bytes->data() + sizeof version, entries.size() * sizeof(AclEntry));
    const auto mask = std::ranges::find(entries, kAclMask, &AclEntry::tag);
    if (mask != entries.end() && (mask->rights & right) == 0)
        return false;
    return std::ranges::any_of(entries, [owner, right](const AclEntry& entry) {
        if ((entry.rights & right) == 0)
            return false;
        if (entry.tag == kAclUser)
            return entry.id != owner && entry.id != geteuid() && entry.id != 0;
        return entry.tag == kAclGroup && !IsUsersOwnGroup(entry.id);
    });
}

/// A right of others on a folder: the bit of everybody's, that of the group's, and the access list's.
struct Right {
    mode_t everybody;
    mode_t group;
    std::uint16_t listed;
};
constexpr Right kWriting{S_IWOTH, S_IWGRP, kAclWrite};
constexpr Right kSearching{S_IXOTH, S_IXGRP, kAclSearch};

/// True when someone besides the owner, root and the user has the right on the folder: everybody, a group that holds
/// another user, or one that its access list names. Where a folder has an access list, its group bits are the most
/// that the list grants anyone but the owner, so without the group's bit there is no list to read.
bool OthersHave(const fs::path& folder, const struct stat& status, const Right& right) {
    if ((status.st_mode & right.everybody) != 0)
        return true;
    if ((status.st_mode & right.group) == 0)
        return false;
    return !IsUsersOwnGroup(status.st_gid) || AccessListGrantsOthers(folder, status.st_uid, right.listed);
}

/// True when someone besides the owner, root and the user may write the folder. The sticky bit keeps each one to her
/// own names.
bool OthersMayWrite(const fs::path& folder, const struct stat& status) {
    return (status.st_mode & S_ISVTX) == 0 && OthersHave(folder, status, kWriting);
}

/// True when someone besides the user and root may search the folder, and so reach what is below it; its owner too,
/// when that is another user, who may give herself the right.
bool OthersMaySearch(const fs::path& folder, const struct stat& status) {
    return (status.st_uid != geteuid() && status.st_uid != 0) || OthersHave(folder, status, kSearching);
}

/// The entry of a descriptor in the process's own table, which leads to the folder that it holds, also for its
/// access list.
fs::path EntryOf(int descriptor) {
    return "/proc/self/fd/" + std::to_string(descriptor);
}

/// A path is far shorter than this many folders.
constexpr int kMostLevels = 4096;

/// True when the folder that the descriptor holds, or one above it, lets nobody but the user and root search it: no
/// other user can then reach what is below, whatever its modes show, as below a drive's folder in /media/<user>. The
/// walk goes up through "..", from the descriptor, so that no name that someone may change leads it elsewhere; it ends
/// at the root, where ".." is the folder itself.
bool IsOutOfOthersReach(int held) {
    Descriptor current(fcntl(held, F_DUPFD_CLOEXEC, 0));
    for (int level = 0; current && level < kMostLevels; ++level) {
        struct stat status {};
        if (fstat(current.get(), &status) != 0)
            return false;
        if (!OthersMaySearch(EntryOf(current.get()), status))
            return true;
        Descriptor parent(openat(current.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat above {};
        if (!parent || fstat(parent.get(), &above) != 0 ||
            (above.st_dev == status.st_dev && above.st_ino == status.st_ino))
            return false;
        current = std::move(parent);
    }
    return false;
}

/// False when a folder above it lets another user rename it and put one of hers in its place: one that she owns (root
/// aside), or one that she may write (see OthersMayWrite). Folders that are not there yet are the ones we make.
bool HasSafeAncestors(const fs::path& folder) {
    for (fs::path parent = folder.parent_path();; parent = parent.parent_path()) {
        struct stat status {};
        if (stat(parent.c_str(), &status) == 0) {
            const bool foreign = status.st_uid != geteuid() && status.st_uid != 0;
            if (foreign || OthersMayWrite(parent, status))
                return false;
        }
        if (parent == parent.parent_path())
            return true;
    }
}

/// Both the folders that its path names and those that its links lead through.
bool HasSafeParents(const fs::path& folder) {
    std::error_code unresolved;
    const fs::path resolved = fs::weakly_canonical(folder, unresolved);
    return !unresolved && HasSafeAncestors(resolved) && HasSafeAncestors(fs::absolute(folder, unresolved)) &&
           !unresolved;
}

void TakeAwayOthersRights(const fs::path& folder) {
    struct stat status {};
    if (stat(folder.c_str(), &status) == 0 && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        chmod(folder.c_str(), status.st_mode & kOwnerOnly);
}

/// The folders that this process has found private below parents that only the user and root can change. Nobody else
/// can take such a folder from under it, so what it needs after that is a look at the folder itself.
std::mutex checked_mutex;
ProcessWide<std::set<fs::path>> checked_folders;

/// One lstat: a folder checked before is still a real folder of the user's, open to nobody else.
bool IsCheckedAndStillPrivate(const fs::path& folder) {
    {
        const std::scoped_lock lock(checked_mutex);
        if (!checked_folders->contains(folder))
            return false;
    }
    struct stat status {};
    return lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

void RememberChecked(const fs::path& folder) {
    const std::scoped_lock lock(checked_mutex);
    checked_folders->insert(folder);
}

bool Refuse(std::string* refusal, std::string why) {
    if (refusal)
        *refusal = std::move(why);
    return false;
}

/// The rule for a folder of the user's: nobody else may write it, or nobody else can reach it.
bool IsClosedToOthers(const HeldFolder& folder, const struct stat& status, std::string* refusal) {
    if (OthersMayWrite(EntryOf(folder.Descriptor()), status) && !IsOutOfOthersReach(folder.Descriptor()))
        return Refuse(refusal, "other users may write it, and no folder above it keeps them out");
    return true;
}

} // namespace

fs::path ExecutableFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

fs::path LocalDataFolder() {
    if (const std::string folder = EnvironmentValue("LOCALAPPDATA"); !folder.empty())
        return folder;
    const fs::path data_home = EnvironmentValue("XDG_DATA_HOME");
    return data_home.is_absolute() ? data_home : HomeFolder() / ".local/share";
}

fs::path ModelsFolder(std::string_view app_name) {
    return LocalDataFolder() / app_name / "Models";
}

fs::path TemporaryRoot(std::string_view app_name) {
    if (EnvironmentValue("LOCALAPPDATA").empty())
        return LocalDataFolder() / app_name / "Temp";
    return LocalDataFolder() / "Temp" / app_name;
}

bool MakeFolder(const fs::path& folder, unsigned rights) {
    return mkdir(folder.c_str(), static_cast<mode_t>(rights)) == 0 || (errno == EEXIST && IsFolder(folder));
}

bool IsUsersOwnFolder(const HeldFolder& folder, std::string* refusal) {
    struct stat status {};
    if (fstat(folder.Descriptor(), &status) != 0 || !S_ISDIR(status.st_mode))
        return Refuse(refusal, "it is not a folder");
    if (status.st_uid != geteuid())
        return Refuse(refusal, "it is the folder of user " + std::to_string(status.st_uid));
    return IsClosedToOthers(folder, status, refusal);
}

OwnFolder OpenOwnFolderIn(const HeldFolder& parent, const fs::path& name, unsigned rights) {
    const bool made = mkdirat(parent.Descriptor(), name.c_str(), static_cast<mode_t>(rights)) == 0;
    if (!made && errno == EINVAL)
        return {OwnFolder::kNameRefused, std::nullopt, std::strerror(errno)};
    if (!made && errno != EEXIST)
        return {OwnFolder::kFailed, std::nullopt, std::strerror(errno)};
    std::optional<HeldFolder> held;
    try {
        held.emplace(parent, name);
    } catch (const std::system_error& failure) {
        if (failure.code() == std::errc::not_a_directory || failure.code() == std::errc::too_many_symbolic_link_levels)
            return {OwnFolder::kNotUsers, std::nullopt, "something else than a folder is at its name"};
        return {OwnFolder::kFailed, std::nullopt, failure.code().message()};
    }
    struct stat status {};
    struct stat above {};
    if (fstat(held->Descriptor(), &status) != 0 || !S_ISDIR(status.st_mode) || fstat(parent.Descriptor(), &above) != 0)
        return {OwnFolder::kNotUsers, std::nullopt, "it is not a folder"};
    // A drive without owners of its own (FAT, exFAT, NTFS mounted without uid=) shows what the user makes on it as
    // root's. One that is another user's is hers, also where she swapped it in after the mkdirat.
    const bool users = status.st_uid == geteuid() || (made && status.st_uid == 0 && status.st_dev == above.st_dev);
    if (!users)
        return {OwnFolder::kNotUsers, std::nullopt, "it is the folder of user " + std::to_string(status.st_uid)};
    std::string refusal;
    if (IsClosedToOthers(*held, status, &refusal))
        return {OwnFolder::kOwn, std::move(held), {}};
    if (!made)
        return {OwnFolder::kNotUsers, std::nullopt, refusal};
    // Empty, unless someone who may write it has put something in it meanwhile, which stays.
    struct stat there {};
    if (fstatat(parent.Descriptor(), name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && status.st_dev == there.st_dev &&
        status.st_ino == there.st_ino)
        unlinkat(parent.Descriptor(), name.c_str(), AT_REMOVEDIR);
    return {OwnFolder::kOpenHere, std::nullopt, refusal};
}

bool MakePrivateFolder(const fs::path& folder) {
    const fs::path path = folder.has_filename() ? folder : folder.parent_path(); // "a/b/" is "a/b"
    // A relative name means another folder once the working folder changes.
    const bool remembered = path.is_absolute();
    if (remembered && IsCheckedAndStillPrivate(path))
        return true;
    if (!HasSafeParents(path) || !MakeMissingFolders(path) || !IsOwnFolder(path) || !HasSafeParents(path))
        return false;
    TakeAwayOthersRights(path);
    if (remembered)
        RememberChecked(path);
    return true;
}

} // namespace platform
