/*
 * Turns a comma-separated environment variable into a list of adapters, leaving out malformed
 * entries.
 */
#include "platform/GraphicsAdapters.h"

#include "platform/Environment.h"

#include <sstream>

namespace platform {

std::vector<GraphicsAdapter> GraphicsAdapters() {
    std::vector<GraphicsAdapter> adapters;
    std::istringstream list(EnvironmentValue("SONARO_GRAPHICS_ADAPTERS"));
    for (std::string entry; std::getline(list, entry, ',');) {
        const auto colon = entry.rfind(':');
        if (colon == std::string::npos)
            continue;
        // Splitting at the last colon lets a name hold colons: "A:B:8192" gives "A:B" and 8192.
        if (const auto megabytes = ParseUnsigned(entry.substr(colon + 1)))
            adapters.push_back({entry.substr(0, colon), *megabytes});
    }
    return adapters;
}

} // namespace platform
