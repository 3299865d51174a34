/*
 * Opens folders as O_PATH descriptors and shares each one among the copies of its holder. Both
 * constructors pass the result of their open call through one check, which turns a failure into an
 * exception, so a constructed object holds a descriptor. The stored path is kept for display,
 * while steps inside the folder start from the descriptor.
 */
#include "platform/HeldFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace platform {

namespace {

constexpr int kHeld = O_PATH | O_DIRECTORY | O_CLOEXEC;

std::shared_ptr<const platform::Descriptor> Held(int descriptor, const std::filesystem::path& path) {
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), path.string());
    return std::make_shared<const platform::Descriptor>(descriptor);
}

int OpenIn(const HeldFolder& parent, const std::filesystem::path& name) {
    // "a/b" has a parent path and is refused; "." and ".." have none, so they are tested by name.
    if (name.empty() || name.has_parent_path() || name == "." || name == "..") {
        errno = EINVAL;
        return -1;
    }
    return openat(parent.Descriptor(), name.c_str(), kHeld | O_NOFOLLOW);
}

} // namespace

HeldFolder::HeldFolder(const std::filesystem::path& path, LinkInPlace link)
    : path_(path),
      descriptor_(Held(open(path.c_str(), kHeld | (link == LinkInPlace::kRefused ? O_NOFOLLOW : 0)), path)) {}

HeldFolder::HeldFolder(const HeldFolder& parent, const std::filesystem::path& name)
    : path_(parent.Path() / name), descriptor_(Held(OpenIn(parent, name), path_)) {}

std::filesystem::path HeldFolder::PathNow() const {
    struct stat there {};
    struct stat held {};
    // Device and inode together identify a folder, so another one now at the old path does not
    // match.
    if (stat(path_.c_str(), &there) == 0 && fstat(Descriptor(), &held) == 0 && there.st_dev == held.st_dev &&
        there.st_ino == held.st_ino)
        return path_;
    std::error_code unknown;
    const std::filesystem::path now =
        std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(Descriptor()), unknown);
    return unknown || !now.is_absolute() ? path_ : now;
}

} // namespace platform
