/*
 * Passes one byte between two processes through offset 0 of a file. The constructor makes the file
 * and keeps it open, Take polls it through that descriptor, and Send opens it by name from another
 * process and overwrites the byte. Positioned reads and writes keep the file one byte long, with
 * no offset to rewind between polls.
 */
#include "platform/InstanceRequest.h"

#include "platform/Handle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace fs = std::filesystem;

namespace platform {
namespace {

bool WriteByte(int descriptor, char byte) {
    ssize_t written = 0;
    do
        written = pwrite(descriptor, &byte, 1, 0);
    while (written < 0 && errno == EINTR);
    return written == 1;
}

// Asks about the open descriptor, not the name, so the file that is checked is the one that is
// written.
bool IsOwnPlainFile(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid();
}

} // namespace

InstanceRequest::InstanceRequest(const fs::path& file, char idle) : file_(file), idle_(idle) {
    if (unlink(file_.c_str()) != 0 && errno != ENOENT)
        return;
    // With O_EXCL the open fails if something has taken the name since the unlink.
    descriptor_ = open(file_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (descriptor_ >= 0 && !WriteByte(descriptor_, idle_)) {
        close(descriptor_);
        descriptor_ = -1;
        unlink(file_.c_str());
    }
}

InstanceRequest::~InstanceRequest() {
    // Without a descriptor, whatever bears the name is not this object's to remove.
    if (descriptor_ < 0)
        return;
    unlink(file_.c_str());
    close(descriptor_);
}

char InstanceRequest::Take() {
    char request = idle_;
    if (descriptor_ < 0 || pread(descriptor_, &request, 1, 0) != 1)
        return idle_;
    if (request != idle_)
        (void)WriteByte(descriptor_, idle_); // A failed write leaves the request to be taken again at the next poll.
    return request;
}

bool InstanceRequest::Send(const fs::path& file, char request) {
    // Not blocking, so that a pipe in its place cannot hold the start.
    const Descriptor descriptor(open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    return descriptor && IsOwnPlainFile(descriptor.get()) && WriteByte(descriptor.get(), request);
}

} // namespace platform
