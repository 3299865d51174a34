#pragma once

#include "platform/Handle.h"
#include "platform/HeldFolder.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <system_error>

namespace platform {

/// A file that grows in its target's folder and is written only through its descriptor, never opened by name.
///
/// Where the file system can, the file has no name until it is published, so that nobody can take its place and a
/// killed writer leaves nothing. Elsewhere it grows under a hidden name of its own, ".sonaro-draft-<pid>-<random>",
/// which no file of ours bears otherwise; it is created exclusively, and while it lives this process holds a lock on
/// it, so that `RemoveAbandonedDrafts` tells it from one whose writer has ended. Removed on destruction unless
/// published.
///
/// The folder is opened once, and each later step on a name (the file's making, its names, their checks and their
/// removal) is taken relative to that descriptor: should someone swap the folder for another meanwhile, the file still
/// goes into the folder that was opened, and nothing in the other one is touched.
class DraftFile {
public:
    static constexpr unsigned kAnyonesRights = 0666;

    /// Throws std::system_error; a link in the folder's place is refused (ENOTDIR).
    explicit DraftFile(const std::filesystem::path& folder);
    /// The file gets no more than `rights`, whatever the umask or the folder's default access list would give: the
    /// system makes it with the rights that both allow, and the group's rights of that mode cap every entry that it
    /// inherits. Where the file system keeps no rights of a file's own (FAT, exFAT, NTFS without `permissions`), it
    /// has those that its mount gives every file, which no later change of its mode would take away. Throws
    /// std::system_error.
    explicit DraftFile(HeldFolder folder, unsigned rights = kAnyonesRights);
    DraftFile(const DraftFile&) = delete;
    DraftFile& operator=(const DraftFile&) = delete;
    ~DraftFile();

    /// Writes all of the bytes at the current position.
    std::error_code Write(std::span<const std::uint8_t> bytes);

    /// Moves the position from the start, the position or the end (SEEK_SET, SEEK_CUR, SEEK_END); the new position,
    /// or -1 with `error` set.
    std::int64_t Seek(std::int64_t offset, int origin, std::error_code& error);

    /// In bytes; -1 with `error` set.
    std::int64_t Size(std::error_code& error) const;

    /// The draft's name below the folder's path; empty while the file has no name.
    std::filesystem::path Path() const;

    /// Gives the file the name `name` in its folder, in one step; a name with a folder in it is an error (EINVAL).
    /// Without `may_replace`, a name that exists is an error (EEXIST), also one that another writer makes at the same
    /// instant. Where the file had to grow under a name, that name and then the new one are checked to hold the file
    /// that was written; when either does not, the result is ENOENT.
    std::error_code Publish(const std::filesystem::path& name, bool may_replace);

private:
    std::error_code LinkUnder(const std::filesystem::path& name) const;
    std::error_code MoveTo(const std::filesystem::path& name, bool may_replace);
    bool Holds(const std::filesystem::path& name) const;
    void Close();

    HeldFolder folder_; // First, so that it is closed after the file.
    std::filesystem::path name_;
    int descriptor_ = -1;
};

/// A file in the folder for this process's own passing use, read and written through the stream and never opened by a
/// name, which only the user may read. Where the file system can, it never has a name; elsewhere it is made under a
/// fresh draft name, exclusively, and that name is removed at once. Throws std::system_error.
Handle<std::FILE, std::fclose> OpenScratchFile(const HeldFolder& folder);
Handle<std::FILE, std::fclose> OpenScratchFile(const std::filesystem::path& folder);

/// For a process that is about to end at once: gives each file of its own that has no name yet a draft name in its
/// folder. Ending then does not wait while the system frees what those files hold; a sweep of the folder
/// (`RemoveAbandonedDrafts`), or its removal, does that later. False when a file could not be named; ending frees it.
bool NameUnfinishedDrafts() noexcept;

/// Removes the drafts in the folder (not below it) that no process is writing: those of a process that has ended, and
/// those of an earlier process that had this one's id. Any other file stays. The folder at the path is opened once,
/// and not when a link is in its place.
void RemoveAbandonedDrafts(const HeldFolder& folder);
void RemoveAbandonedDrafts(const std::filesystem::path& folder);

} // namespace platform
