#include "platform/HeldFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {
namespace {

struct CloseDescriptor {
    void operator()(const int* descriptor) const {
        close(*descriptor);
        delete descriptor;
    }
};

} // namespace

HeldFolder::HeldFolder(const std::filesystem::path& path) : path_(path) {
    const int descriptor = open(path.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), path.string());
    descriptor_ = std::shared_ptr<const int>(new int(descriptor), CloseDescriptor());
}

} // namespace platform
