#pragma once

#include "platform/Handle.h"

#include <filesystem>
#include <memory>

namespace platform {

/// A folder held open by a descriptor of its own, so that every step on a name in it is taken in this folder, whatever
/// someone who can write the folder above puts at its path later. Copies share the descriptor.
class HeldFolder {
public:
    enum class LinkInPlace { kRefused, kFollowed };

    /// Opens the folder at `path`; a link in its place is refused (ENOTDIR) unless it is to be followed, a link above
    /// it is followed. Throws std::system_error.
    explicit HeldFolder(const std::filesystem::path& path, LinkInPlace link = LinkInPlace::kRefused);
    /// Opens the folder of the plain name `name` in the folder that `parent` holds, whatever is at the parent's path
    /// now; a link in its place is refused (ENOTDIR), a name with a folder in it too (EINVAL). Throws
    /// std::system_error.
    HeldFolder(const HeldFolder& parent, const std::filesystem::path& name);

    /// For the *at calls; it can name the folder but not read it (O_PATH).
    int Descriptor() const { return descriptor_->get(); }

    /// The path that it was opened at, for messages and for names shown to the user.
    const std::filesystem::path& Path() const { return path_; }

    /// Where the folder is now, for the names shown to the user: `Path()` while that still leads to this folder,
    /// otherwise the path at which the system finds it now, since someone moved it; `Path()` when that is unknown.
    std::filesystem::path PathNow() const;

private:
    std::filesystem::path path_;
    std::shared_ptr<const platform::Descriptor> descriptor_;
};

} // namespace platform
