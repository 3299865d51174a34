/*
 * Takes total and available memory from /proc/meminfo and lowers them to the tightest bound set by
 * the process's control group or a group above it, in either cgroup layout. Each group can only
 * lower the shared figures, so the order of the groups does not matter; the environment's override
 * comes after them and replaces the available figure.
 */
#include "platform/Memory.h"

#include "platform/Environment.h"

#include <algorithm>
#include <array>
#include <fstream>

namespace fs = std::filesystem;

namespace platform {
namespace {

struct CgroupVersion {
    std::string_view marker; ///< What stands before the group's path in /proc/self/cgroup.
    const char* mount;
    const char* limit_file;
    const char* usage_file;
    std::string_view reclaimable_key;
};

constexpr std::array kCgroupVersions{
    CgroupVersion{"::/", "sys/fs/cgroup", "memory.max", "memory.current", "inactive_file"},
    CgroupVersion{":memory:/", "sys/fs/cgroup/memory", "memory.limit_in_bytes", "memory.usage_in_bytes",
                  "total_inactive_file"},
};

/// The number after the word `key`, or the file's first word when there is no key.
std::optional<std::uint64_t> ReadNumber(const fs::path& file, std::string_view key = {}) {
    std::ifstream words(file);
    std::string word;
    // An empty key equals the still empty word, so nothing is skipped and the first word is
    // parsed.
    while (word != key && words >> word) {
    }
    return words >> word ? ParseUnsigned(word) : std::nullopt;
}

std::optional<fs::path> OwnGroup(const fs::path& root, const CgroupVersion& version) {
    std::ifstream lines(root / "proc/self/cgroup");
    for (std::string line; std::getline(lines, line);) {
        // "0::/a/b" yields "a/b". The marker includes the slash because appending an absolute path
        // would discard the root and mount before it.
        if (const auto at = line.find(version.marker); at != std::string::npos)
            return line.substr(at + version.marker.size());
    }
    return std::nullopt;
}

void BoundByGroup(MemoryFigures& memory, const fs::path& group, const CgroupVersion& version) {
    const auto limit = ReadNumber(group / version.limit_file);
    if (!limit)
        return;
    std::uint64_t used = ReadNumber(group / version.usage_file).value_or(0);
    // Inactive file cache can be reclaimed, so it does not count as used. With a limit of 1000,
    // usage of 700 and 200 inactive, 500 is available. The min calls keep the unsigned
    // subtractions from wrapping.
    used -= std::min(used, ReadNumber(group / "memory.stat", version.reclaimable_key).value_or(0));
    memory.total_bytes = std::min(memory.total_bytes, *limit);
    memory.available_bytes = std::min(memory.available_bytes, *limit - std::min(*limit, used));
}

void BoundByGroupAndAncestors(MemoryFigures& memory, const fs::path& root, const CgroupVersion& version) {
    const auto own = OwnGroup(root, version);
    if (!own)
        return;
    fs::path group = root / version.mount;
    BoundByGroup(memory, group, version);
    // For "a/b" this checks a, then a/b, after the mount itself: a limit on a parent binds its
    // children too.
    for (const fs::path& name : *own)
        BoundByGroup(memory, group /= name, version);
}

} // namespace

std::optional<MemoryFigures> QueryMemory(const fs::path& root) {
    const auto total_kib = ReadNumber(root / "proc/meminfo", "MemTotal:");
    const auto available_kib = ReadNumber(root / "proc/meminfo", "MemAvailable:");
    if (!total_kib || !available_kib)
        return std::nullopt;

    MemoryFigures memory{*total_kib << 10, *available_kib << 10};
    for (const CgroupVersion& version : kCgroupVersions)
        BoundByGroupAndAncestors(memory, root, version);
    if (const auto available_mib = ParseUnsigned(EnvironmentValue("SONARO_AVAILABLE_RAM_MB")))
        memory.available_bytes = *available_mib << 20;
    return memory;
}

} // namespace platform
