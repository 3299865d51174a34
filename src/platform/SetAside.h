#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace platform {

enum class EntryKind { Missing, OwnFile, Other };

/// What the folder holds under the name, a link not followed: nothing, a regular file of the effective user's, or
/// anything else (a folder, a link, another user's file). A folder that cannot be opened counts as holding another.
EntryKind KindOfEntry(const std::filesystem::path& folder, const std::string& name);

/// Renames the entry, and those of the companions (the name with each suffix appended) that exist, to the first of
/// `label`, `label-2`, `label-3` ... that is free for all of them, with the same suffixes, in the same folder. The
/// companions go first, so that a crash halfway leaves none of them beside the entry's old name. Replaces nothing, and
/// moves no byte. The new name of the entry, or nothing, with errno saying why.
std::optional<std::string> SetAside(const std::filesystem::path& folder, const std::string& name,
                                    std::span<const std::string> companionSuffixes, const std::string& label);

} // namespace platform
