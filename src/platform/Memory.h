#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {

struct MemoryFigures {
    std::uint64_t total_bytes = 0;
    std::uint64_t available_bytes = 0;
};

/// The machine's memory, bounded by this process's control groups. SONARO_AVAILABLE_RAM_MB overrides the available
/// figure. `root` is the folder that holds "proc" and "sys".
std::optional<MemoryFigures> QueryMemory(const std::filesystem::path& root = "/");

} // namespace platform
