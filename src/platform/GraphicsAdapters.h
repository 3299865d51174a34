#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct GraphicsAdapter {
    std::string name;
    std::uint64_t dedicated_vram_mb = 0;

    bool operator==(const GraphicsAdapter&) const = default;
};

/// The hardware adapters that DirectML could run on. Linux has none, unless SONARO_GRAPHICS_ADAPTERS lists some as
/// "name:MB,name:MB".
std::vector<GraphicsAdapter> GraphicsAdapters();

} // namespace platform
