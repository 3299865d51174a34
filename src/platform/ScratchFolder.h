#pragma once

#include "platform/Handle.h"

#include <filesystem>
#include <span>
#include <string>

namespace platform {

/// A private folder of the program's own, `<parent>/<name>`, for copies of files that are checked and then removed.
/// Only the entries of the given names are ever made or removed in it, and only one run uses it at a time.
class ScratchFolder {
public:
    enum class Copy { Made, NoRoom, Failed };

    /// Opens the folder, made 0700 where it is missing, and removes the entries that an earlier run left in it. Not
    /// open, with errno saying why, when its place holds anything but a folder of the user's.
    ScratchFolder(const std::filesystem::path& parent, const std::string& name, std::span<const std::string> names);
    /// Removes what it holds and the folder itself.
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool isOpen() const { return static_cast<bool>(folder_); }
    std::filesystem::path path() const { return parent_ / name_; }

    /// Copies the entry `from` of the folder, a regular file of the user's opened without following a link or waiting
    /// for a writer, to the new entry `to` in this one. NoRoom for a full disk, quota or file size limit; Failed with
    /// errno otherwise.
    Copy copyIn(const std::filesystem::path& folder, const std::string& from, const std::string& to);

private:
    void removeNames(int descriptor) const;

    std::filesystem::path parent_;
    std::string name_;
    std::span<const std::string> names_;
    Descriptor folder_;
};

/// Removes the folders `<prefix>` plus six characters in the parent that an earlier version made for the same copies:
/// each a folder of the user's, with the entries of the given names taken out; one that holds anything else stays.
void RemoveOldScratchFolders(const std::filesystem::path& parent, const std::string& prefix,
                             std::span<const std::string> names);

} // namespace platform
