#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// An exclusive lock on a file, which ends with its process, however that ends. The file says who holds it; writing
/// that is also what tells a lock that cannot be written, on a full or read-only disk, from one that is held.
class LockFile {
public:
    enum class State { Taken, HeldElsewhere, Failed };

    enum class WhenReleased { Keep, Remove };

    /// Opens or creates the file, which only the user may open, takes the lock where it is free and writes `owner`
    /// into the file.
    LockFile(const std::filesystem::path& file, std::string_view owner, WhenReleased released = WhenReleased::Keep);
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    State state() const { return state_; }
    /// The errno of what failed; 0 unless the state is Failed.
    int error() const { return error_; }

private:
    State Take(std::string_view owner);
    bool IsStillNamed() const;

    std::filesystem::path file_;
    WhenReleased released_;
    int descriptor_ = -1;
    int error_ = 0;
    State state_;
};

/// True when another user may have the file open: it, or the folder that holds it, is or was open to group or others,
/// or is not the effective user's. A file that is not there counts when its folder is open.
bool MayBeOpenToOthers(const std::filesystem::path& file);

/// Removes the file and makes a new, empty one, 0600, exclusively. A descriptor of the old one then locks a file that
/// nobody uses. False, with errno set, when the new one cannot be made.
bool ReplaceLockFile(const std::filesystem::path& file);

} // namespace platform
