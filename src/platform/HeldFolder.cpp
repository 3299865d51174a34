#include "platform/HeldFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace platform {

HeldFolder::HeldFolder(const std::filesystem::path& path) : path_(path) {
    const int descriptor = open(path.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), path.string());
    descriptor_ = std::make_shared<const platform::Descriptor>(descriptor);
}

std::filesystem::path HeldFolder::PathNow() const {
    struct stat there {};
    struct stat held {};
    if (stat(path_.c_str(), &there) == 0 && fstat(Descriptor(), &held) == 0 && there.st_dev == held.st_dev &&
        there.st_ino == held.st_ino)
        return path_;
    std::error_code unknown;
    const std::filesystem::path now =
        std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(Descriptor()), unknown);
    return unknown || !now.is_absolute() ? path_ : now;
}

} // namespace platform
