#pragma once

#include <filesystem>
#include <system_error>

namespace platform {

/// A file that grows beside its target under a hidden name of its own, ".sonaro-draft-<pid>-<random>", which no file
/// of ours bears otherwise. It is created exclusively, and while it lives this process holds a lock on it, so that
/// `RemoveAbandonedDrafts` tells it from one whose writer has ended. Removed on destruction unless published.
class DraftFile {
public:
    /// Throws std::system_error.
    explicit DraftFile(const std::filesystem::path& folder);
    DraftFile(const DraftFile&) = delete;
    DraftFile& operator=(const DraftFile&) = delete;
    ~DraftFile();

    const std::filesystem::path& Path() const { return path_; }

    /// Gives the file the target's name. Without `may_replace`, a target that exists is an error (EEXIST), also one
    /// that another writer makes at the same instant.
    std::error_code Publish(const std::filesystem::path& target, bool may_replace);

private:
    void Close();

    std::filesystem::path path_;
    int descriptor_ = -1;
};

/// Removes the drafts in the folder (not below it) that no process is writing: those of a process that has ended, and
/// those of an earlier process that had this one's id. Any other file stays.
void RemoveAbandonedDrafts(const std::filesystem::path& folder);

} // namespace platform
