#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace platform {

/// Strict: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view bytes);

/// A name on Linux is any bytes, and a walk of a folder that names its entries in text leaves out those whose name is
/// not UTF-8. These are the files below the folder that such a walk misses: their own name, or that of a folder on
/// their way, is not UTF-8. Hidden entries (names that start with ".") are left out and linked folders are not entered,
/// as in that walk; a linked file counts. Ends early once `stop` returns true.
std::vector<std::filesystem::path> FilesWithNonTextNames(const std::filesystem::path& folder,
                                                         const std::function<bool()>& stop);

} // namespace platform
