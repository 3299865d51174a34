/*
 * Mounts a tmpfs of 64 KiB on a new folder, which a test can fill or make read-only, and detaches
 * it at the end.
 */
#include "support/SmallDisk.h"

#include "support/Files.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace fs = std::filesystem;

namespace test {

SmallDisk::SmallDisk(const std::string& options)
    : root_(NewFolder("small-disk")),
      mounted_(mount("tmpfs", root_.c_str(), "tmpfs", 0,
                     ("size=64k" + (options.empty() ? "" : "," + options)).c_str()) == 0) {}

SmallDisk::~SmallDisk() {
    // Detaching works even while a file there is open, and comes first because a mount point
    // cannot be removed.
    if (mounted_)
        umount2(root_.c_str(), MNT_DETACH);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void SmallDisk::fill() const {
    const int descriptor = open((root_ / "filling").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const std::array<char, 4096> block{};
    // Each ENOSPC halves the block, 4096, 2048 and so on to 1, so the last free bytes are used
    // too.
    for (std::size_t size = block.size(); size > 0;) {
        if (write(descriptor, block.data(), size) >= 0 || errno == EINTR)
            continue;
        if (errno != ENOSPC)
            break;
        size /= 2;
    }
    close(descriptor);
}

bool SmallDisk::makeReadOnly() const {
    return mount(nullptr, root_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

} // namespace test
