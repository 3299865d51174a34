#include "platform/ScratchFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace platform {
namespace {

constexpr std::size_t kOldSuffixBytes = 6;
constexpr std::size_t kCopyChunkBytes = 1 << 20;

Descriptor openOwnFolder(int parent, const std::string& name) {
    Descriptor folder(openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat found {};
    if (folder && (fstat(folder.get(), &found) != 0 || found.st_uid != geteuid())) {
        errno = EACCES;
        return Descriptor();
    }
    return folder;
}

/// A full disk, a full quota, or a limit on the size of a file.
bool isNoRoom(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

bool writeAll(int descriptor, const char* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t written = write(descriptor, bytes, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

ScratchFolder::ScratchFolder(const std::filesystem::path& parent, const std::string& name,
                             std::span<const std::string> names)
    : parent_(parent), name_(name), names_(names) {
    const Descriptor above(open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!above)
        return;
    if (mkdirat(above.get(), name.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        return;
    folder_ = openOwnFolder(above.get(), name);
    if (folder_)
        removeNames(folder_.get());
}

ScratchFolder::~ScratchFolder() {
    if (!folder_)
        return;
    removeNames(folder_.get());
    const Descriptor above(open(parent_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (above)
        unlinkat(above.get(), name_.c_str(), AT_REMOVEDIR);
}

void ScratchFolder::removeNames(int descriptor) const {
    for (const std::string& name : names_)
        unlinkat(descriptor, name.c_str(), 0);
}

ScratchFolder::Copy ScratchFolder::copyIn(const std::filesystem::path& folder, const std::string& from,
                                          const std::string& to) {
    const Descriptor source(open((folder / from).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat found {};
    if (!source || fstat(source.get(), &found) != 0)
        return Copy::Failed;
    if (!S_ISREG(found.st_mode) || found.st_uid != geteuid()) {
        errno = EACCES;
        return Copy::Failed;
    }
    const Descriptor copy(
        openat(folder_.get(), to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!copy)
        return isNoRoom(errno) ? Copy::NoRoom : Copy::Failed;
    std::vector<char> chunk(kCopyChunkBytes);
    for (;;) {
        const ssize_t count = read(source.get(), chunk.data(), chunk.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return Copy::Failed;
        if (count == 0)
            break;
        if (!writeAll(copy.get(), chunk.data(), static_cast<std::size_t>(count)))
            return isNoRoom(errno) ? Copy::NoRoom : Copy::Failed;
    }
    // A full disk may show only when the blocks are given out.
    if (fsync(copy.get()) != 0)
        return isNoRoom(errno) ? Copy::NoRoom : Copy::Failed;
    return Copy::Made;
}

void RemoveOldScratchFolders(const std::filesystem::path& parent, const std::string& prefix,
                             std::span<const std::string> names) {
    const Descriptor above(open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!above)
        return;
    std::vector<std::string> found;
    {
        DIR* listing = fdopendir(dup(above.get()));
        if (!listing)
            return;
        while (const dirent* entry = readdir(listing)) {
            const std::string name = entry->d_name;
            if (name.size() == prefix.size() + kOldSuffixBytes && name.starts_with(prefix))
                found.push_back(name);
        }
        closedir(listing);
    }
    for (const std::string& name : found) {
        const Descriptor folder = openOwnFolder(above.get(), name);
        if (!folder)
            continue;
        for (const std::string& inner : names)
            unlinkat(folder.get(), inner.c_str(), 0);
        unlinkat(above.get(), name.c_str(), AT_REMOVEDIR);
    }
}

} // namespace platform
