#pragma once

#include <filesystem>
#include <string_view>

/// An installer is a program followed by the Ed25519 signature of that program. `public_key` is in Base64. Each call
/// verifies a copy of the program that nobody else can change, read from the file in pieces, so that a file that
/// changes or is cut short meanwhile fails; each takes as long as a copy and the hash of the file, and belongs on a
/// thread where that wait harms nobody.
namespace platform {

/// Holds only a few megabytes of the file in this process's memory at a time, however large it is: its copy is an
/// unnamed file on the file's own disk, or in memory where that disk cannot hold one.
bool IsSignedInstaller(const std::filesystem::path& file, std::string_view public_key);

/// Starts the program, unelevated and in the file's folder, only if the key verifies it. The program runs from a sealed
/// copy of the file in memory, which is what is verified, so the bytes that run are the bytes that were verified,
/// whatever becomes of the file. That copy is the whole program, and the started program keeps it while it runs.
bool LaunchInstaller(const std::filesystem::path& file, std::string_view public_key);

} // namespace platform
