#include "platform/WholeFile.h"

#include "platform/Folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace platform {
namespace {

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::string bytes;
    std::error_code unknown_size;
    if (const auto size = fs::file_size(file, unknown_size); !unknown_size)
        bytes.reserve(size);

    std::array<char, 1 << 16> block;
    while (stream.read(block.data(), block.size()) || stream.gcount() > 0)
        bytes.append(block.data(), stream.gcount());
    if (stream.bad() || !stream.eof())
        return std::nullopt;
    return bytes;
}

bool ReplacePrivateFile(const fs::path& file, std::string_view bytes) {
    if (!MakePrivateFolder(file.parent_path())) {
        errno = EACCES;
        return false;
    }

    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkostemp(draft.data(), O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool written = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
    if (close(descriptor) == 0 && written && rename(draft.c_str(), file.c_str()) == 0)
        return true;
    const int failure = errno;
    std::error_code ignored;
    fs::remove(draft, ignored);
    errno = failure;
    return false;
}

} // namespace platform
