#pragma once

#include "support/OrdinaryRights.h"

#include <sys/types.h>

#include <optional>
#include <set>
#include <string>

namespace test {

/// While it lives, the calling thread is the user `user` on a drive without owners of its own, as FAT, exFAT and NTFS
/// are when mounted without uid= and with umask=000: every folder that it makes shows root as its owner and every right
/// to everybody, whatever it asked for. Files are root's too, and the thread has their owner's rights, by their modes
/// alone. Other threads keep their own identity. Only where the tests run as root (`Active`).
class DriveOfRoots {
public:
    explicit DriveOfRoots(uid_t user);
    ~DriveOfRoots();
    DriveOfRoots(const DriveOfRoots&) = delete;
    DriveOfRoots& operator=(const DriveOfRoots&) = delete;

    bool Active() const { return active_; }

    /// Someone who may write the folder swaps the next folder that the thread makes for one of `rival`'s, right after
    /// its making and before it is opened; the folder that was made goes to "<name>.made".
    void SwapNextFolderFor(uid_t rival);
    /// Someone mounts a drive of hers on the next folder that the thread makes, right after its making. Its top folder
    /// shows root as its owner and lets nobody else write it (0755), as her own FUSE drive may show it. The mount is
    /// the thread's own and goes with the drive. False where the thread cannot have mounts of its own.
    [[nodiscard]] bool MountOnNextFolder();
    /// The folders that the thread has made while the drive lives.
    int FoldersMade() const;

private:
    bool active_ = false;
    int own_mounts_ = -1; ///< The thread's mounts before it had its own, where it has.
    std::optional<OrdinaryFileRights> rights_;
};

/// While it lives, no folder of these names can be made by the calling thread (EINVAL), as NTFS mounted with
/// windows_names refuses the names that Windows keeps for devices, "AUX" or "CON".
class RefusedFolderNames {
public:
    explicit RefusedFolderNames(std::set<std::string> names);
    ~RefusedFolderNames();
    RefusedFolderNames(const RefusedFolderNames&) = delete;
    RefusedFolderNames& operator=(const RefusedFolderNames&) = delete;

private:
    std::set<std::string> names_;
};

} // namespace test
