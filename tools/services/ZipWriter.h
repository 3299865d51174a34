#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace services {

struct ZipEntry {
    std::string name;
    std::string bytes;
    std::uint32_t unix_mode = 0100644;                 ///< Type and permissions, as in stat().
    std::optional<std::uint32_t> declared_bytes;       ///< A lie about the size unpacked, told in both of its headers.
    std::optional<std::uint32_t> local_declared_bytes; ///< Another, told in the local header alone.
};

/// Replaces the file in one step, creating its folder where needed. Throws std::runtime_error when it cannot.
void WriteZip(const std::filesystem::path& file, const std::vector<ZipEntry>& entries);

} // namespace services
