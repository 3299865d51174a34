#pragma once

#include <filesystem>
#include <string_view>

/// Where things lie on this system. Nothing here creates a folder.
namespace platform {

std::filesystem::path ExecutableFolder();

/// LOCALAPPDATA when it is set, otherwise the XDG data home.
std::filesystem::path LocalDataFolder();

std::filesystem::path ModelsFolder(std::string_view app_name);

/// Holds the task output folders. Finished stems stay there, so it is private and outlives a restart of the machine.
std::filesystem::path TemporaryRoot(std::string_view app_name);

} // namespace platform
