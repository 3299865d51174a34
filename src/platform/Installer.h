#pragma once

#include <filesystem>
#include <string_view>

/// An installer is a program followed by the Ed25519 signature of that program. `public_key` is in Base64.
namespace platform {

bool IsSignedInstaller(const std::filesystem::path& file, std::string_view public_key);

/// Starts the program, unelevated and in the file's folder, only if the key verifies it. The file is read once, so the
/// bytes that run are the bytes that were verified, whatever becomes of the file.
bool LaunchInstaller(const std::filesystem::path& file, std::string_view public_key);

} // namespace platform
