#include "platform/HeldFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

HeldFolder::HeldFolder(const std::filesystem::path& path) : path_(path) {
    const int descriptor = open(path.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), path.string());
    descriptor_ = std::make_shared<const platform::Descriptor>(descriptor);
}

} // namespace platform
