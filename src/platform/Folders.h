#pragma once

#include "platform/HeldFolder.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Where things lie on this system. Nothing here creates a folder but MakePrivateFolder and MakeFolder.
namespace platform {

std::filesystem::path ExecutableFolder();

/// LOCALAPPDATA when it is set, otherwise the XDG data home.
std::filesystem::path LocalDataFolder();

std::filesystem::path ModelsFolder(std::string_view app_name);

/// Holds the task output folders. Finished stems stay there, so it is private and outlives a restart of the machine.
std::filesystem::path TemporaryRoot(std::string_view app_name);

/// Makes one of the program's own folders, which nobody but the user may enter: what it creates, parents included, is
/// 0700, and the folder itself loses every right of group and others when it exists already. Parents that exist stay
/// as they are, because they may be the user's. True when the folder is there afterwards, private and the effective
/// user's own (a folder or a link at its place that another user made is not), and no folder above it lets another
/// user swap it for one of hers: none is another user's but root's, and none that lacks the sticky bit may be written
/// by everybody, by a group that another user has (as a member or as her primary group), or by another user or group
/// that the folder's access list names. A folder is checked so once in a process: later calls look at the folder itself
/// alone, and check it again only when it is no longer a real folder of the user's, open to nobody else.
[[nodiscard]] bool MakePrivateFolder(const std::filesystem::path& folder);

/// Makes the folder, whose parent exists, where nothing is at its path: with the rights that the umask leaves of
/// `rights`, and never with more. True when a folder is there afterwards, whoever made it.
[[nodiscard]] bool MakeFolder(const std::filesystem::path& folder, unsigned rights);

/// True when the folder held open is the effective user's own and no other user may change what is in it: nobody else
/// may write it, by the rule that MakePrivateFolder applies to the folders above (not everybody, no group that another
/// user has, nobody else whom its access list names, unless the sticky bit keeps each one to her own names), or nobody
/// else can reach it, since it or a folder above it lets nobody but the user and root search it, as the folder in
/// which a drive of the user's is mounted does. It looks at the folder that the descriptor holds, and walks up from
/// there, so that what is put at its path before or after the opening changes nothing. Where it is not, `refusal`
/// receives why, for the log.
[[nodiscard]] bool IsUsersOwnFolder(const HeldFolder& folder, std::string* refusal = nullptr);

/// What OpenOwnFolderIn found.
struct OwnFolder {
    enum Outcome {
        kOwn,         ///< `folder` holds the user's own folder, by IsUsersOwnFolder.
        kNotUsers,    ///< What is at the name is another user's, open to others, or no folder: it stays as it is.
        kOpenHere,    ///< The folder that the call made is open to other users, as any made there would be; it is gone.
        kNameRefused, ///< The file system takes no folder of that name (EINVAL), as NTFS does for a device's name.
        kFailed,      ///< Nothing could be made or opened there.
    };
    Outcome outcome = kFailed;
    std::optional<HeldFolder> folder;
    std::string reason; ///< Why it is not kOwn, for the log.
};

/// Makes the folder of the plain name `name` in `parent` where nothing is at that name, with the rights that the umask
/// leaves of `rights` and never more, and holds it open where it is the user's own. A folder that the call made counts
/// as the user's also where it shows root as its owner on the parent's drive, as every entry of a drive without owners
/// of its own does (FAT, exFAT, NTFS mounted without uid=); whether it is hers is then judged by IsUsersOwnFolder's
/// rule for who else may write it or reach it. One that another user owns is hers, also where it was swapped in after
/// it was made. A folder that the call made and then found open to others is removed again, unless someone has put
/// something in it meanwhile.
[[nodiscard]] OwnFolder OpenOwnFolderIn(const HeldFolder& parent, const std::filesystem::path& name, unsigned rights);

} // namespace platform
