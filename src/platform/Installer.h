#pragma once

#include <filesystem>
#include <string_view>

/// An installer is a program followed by the Ed25519 signature of that program. `public_key` is in Base64. Neither
/// call holds the file in memory, however large it is; each takes as long as the hash of the file, and belongs on a
/// thread where that wait harms nobody.
namespace platform {

bool IsSignedInstaller(const std::filesystem::path& file, std::string_view public_key);

/// Starts the program, unelevated and in the file's folder, only if the key verifies it. The program runs from a sealed
/// copy of the file, which is what is verified, so the bytes that run are the bytes that were verified, whatever
/// becomes of the file.
bool LaunchInstaller(const std::filesystem::path& file, std::string_view public_key);

} // namespace platform
