#pragma once

#include <filesystem>

namespace test {

/// Someone who can write the folder above `folder`: once, at the moment that she waits for, she renames it to
/// "<folder>.moved" and puts a link to `other` in its place (SwapFolderForLink). For this process.
class FolderSwap {
public:
    enum class When {
        kAfterARename,      ///< Right after a draft's rename to its finished name.
        kBeforeADraftsName, ///< Right before a file without a name gets its first one.
    };

    FolderSwap(const std::filesystem::path& folder, const std::filesystem::path& other, When when);
    FolderSwap(const FolderSwap&) = delete;
    FolderSwap& operator=(const FolderSwap&) = delete;
    ~FolderSwap();

    bool Swapped() const;
};

} // namespace test
