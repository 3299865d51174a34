#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

/// Replaces the file in one step by one that only the user can read, in a folder that only the user can enter (see
/// MakePrivateFolder).
/// After a failure, or a crash at any moment, the old content is still whole; errno then says why (EACCES for a folder
/// that is refused).
bool ReplacePrivateFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace platform
