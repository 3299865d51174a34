#include "platform/Folders.h"

#include "platform/Environment.h"
#include "platform/ProcessState.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <set>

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

/// False when a folder above it lets another user rename it and put one of hers in its place: one that she owns (root
/// aside), or one that everybody may write to without the sticky bit. Folders that are not there yet are the ones we
/// make.
bool HasSafeAncestors(const fs::path& folder) {
    for (fs::path parent = folder.parent_path();; parent = parent.parent_path()) {
        struct stat status {};
        if (stat(parent.c_str(), &status) == 0) {
            const bool foreign = status.st_uid != geteuid() && status.st_uid != 0;
            const bool open = (status.st_mode & S_IWOTH) != 0 && (status.st_mode & S_ISVTX) == 0;
            if (foreign || open)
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
