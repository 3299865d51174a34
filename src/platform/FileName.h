#pragma once

#include <string>

namespace platform {

/// The UTF-8 name, cut between characters where needed, so that a file name of at most 255 bytes can be built around
/// it with a label, a number and an extension.
inline std::string ShortenForFileName(std::string name) {
    std::size_t length = 200;
    if (name.size() <= length)
        return name;
    while (length > 0 && (name[length] & 0xC0) == 0x80)
        --length;
    return name.erase(length);
}

} // namespace platform
