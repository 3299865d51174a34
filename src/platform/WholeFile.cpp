/*
 * Reads, detaches and replaces files, mostly on plain POSIX descriptors, with errno left to tell
 * the reason where a descriptor call fails. ReplacePrivateFile writes a draft through WriteAll and
 * renames it over the target, so a reader sees the old content or the new.
 */
#include "platform/WholeFile.h"

#include "platform/Folders.h"
#include "platform/Handle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace platform {

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        // A write may take only part of the bytes; the loop goes on with the rest, and after a
        // signal with the same ones.
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

Descriptor DetachFile(const fs::path& file) {
    // Without following a link in its place, and without waiting for a writer of a FIFO put there.
    Descriptor held(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    struct stat status {};
    // Anything but a regular file is let go here, yet its name is still removed below.
    if (held && (fstat(held.get(), &status) != 0 || !S_ISREG(status.st_mode)))
        held = Descriptor();
    // The open has to come first: once the name is gone, the data can no longer be reached through
    // it.
    if (unlink(file.c_str()) != 0)
        return Descriptor();
    return held;
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::string bytes;
    std::error_code unknown_size;
    if (const auto size = fs::file_size(file, unknown_size); !unknown_size)
        bytes.reserve(size);

    std::array<char, 1 << 16> block;
    // The last, short block sets the fail state, but gcount still counts it: 70000 bytes come as
    // 65536 and 4464.
    while (stream.read(block.data(), block.size()) || stream.gcount() > 0)
        bytes.append(block.data(), stream.gcount());
    // A file that did not open never reaches its end and gives nothing; an empty one gives an
    // empty string.
    if (stream.bad() || !stream.eof())
        return std::nullopt;
    return bytes;
}

std::optional<FileStart> ReadOwnFileStart(const fs::path& file, std::size_t max_bytes) {
    const Descriptor opened(open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!opened)
        return std::nullopt;
    struct stat status {};
    if (fstat(opened.get(), &status) != 0)
        return std::nullopt;
    if (!S_ISREG(status.st_mode) || status.st_uid != geteuid()) {
        errno = EPERM;
        return std::nullopt;
    }
    FileStart start{.bytes = std::string(max_bytes, '\0'), .file_bytes = static_cast<std::uint64_t>(status.st_size)};
    std::size_t filled = 0;
    while (filled < max_bytes) {
        const ssize_t count = read(opened.get(), start.bytes.data() + filled, max_bytes - filled);
        if (count == 0)
            break;
        if (count > 0)
            filled += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            return std::nullopt;
    }
    start.bytes.resize(filled);
    return start;
}

bool ReplacePrivateFile(const fs::path& file, std::string_view bytes) {
    if (!MakePrivateFolder(file.parent_path())) {
        errno = EACCES;
        return false;
    }

    // The draft lies in the target's folder because rename works only within one file system.
    // mkostemp fills in the X's.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool written = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
    // The descriptor is closed even when writing failed; the rename happens only if everything
    // before it succeeded.
    if (close(descriptor) == 0 && written && rename(draft.c_str(), file.c_str()) == 0)
        return true;
    const int failure = errno;
    std::error_code ignored;
    fs::remove(draft, ignored);
    errno = failure;
    return false;
}

} // namespace platform
