#include "platform/LockFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr mode_t kOwnerReadWrite = S_IRUSR | S_IWUSR;

bool IsOpenOrForeign(const fs::path& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && (status.st_uid != geteuid() || (status.st_mode & (S_IRWXG | S_IRWXO)));
}

bool WriteAllAt(int descriptor, std::string_view bytes) {
    for (off_t offset = 0; !bytes.empty();) {
        const ssize_t written = pwrite(descriptor, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno != EINTR)
            return false;
        if (written > 0) {
            bytes.remove_prefix(written);
            offset += written;
        }
    }
    return true;
}

} // namespace

LockFile::LockFile(const fs::path& file, std::string_view owner, WhenReleased released)
    : file_(file), released_(released), state_(Take(owner)) {}

LockFile::State LockFile::Take(std::string_view owner) {
    // A holder that removes the file when it ends may do so between our open and our lock: then lock the new one.
    for (bool locked = false; !locked;) {
        if (descriptor_ >= 0)
            close(descriptor_);
        descriptor_ = open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, kOwnerReadWrite);
        // An older file may be open to others; the lock is only ever taken on one that is no longer.
        if (descriptor_ < 0 || fchmod(descriptor_, kOwnerReadWrite) != 0) {
            error_ = errno;
            return State::Failed;
        }
        if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                return State::HeldElsewhere;
            error_ = errno;
            return State::Failed;
        }
        locked = IsStillNamed();
    }
    if (ftruncate(descriptor_, 0) != 0 || !WriteAllAt(descriptor_, owner)) {
        error_ = errno;
        return State::Failed;
    }
    return State::Taken;
}

bool LockFile::IsStillNamed() const {
    struct stat named {};
    struct stat opened {};
    return stat(file_.c_str(), &named) == 0 && fstat(descriptor_, &opened) == 0 && named.st_ino == opened.st_ino &&
           named.st_dev == opened.st_dev;
}

LockFile::~LockFile() {
    if (descriptor_ < 0)
        return;
    // Removed while still locked, so that no later start can lock this file once it has no name.
    if (state_ == State::Taken && released_ == WhenReleased::Remove)
        unlink(file_.c_str());
    close(descriptor_);
}

bool MayBeOpenToOthers(const fs::path& file) {
    return IsOpenOrForeign(file) || IsOpenOrForeign(file.parent_path());
}

bool ReplaceLockFile(const fs::path& file) {
    if (unlink(file.c_str()) != 0 && errno != ENOENT)
        return false;
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kOwnerReadWrite);
    if (descriptor < 0)
        return false;
    close(descriptor);
    return true;
}

} // namespace platform
