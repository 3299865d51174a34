#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace curl_downloader {

/// What the local header of each entry says it unpacks to, in the order of the central directory: nullopt where it
/// leaves the size to a data descriptor. The central directory tells where the headers are. Empty when the archive's
/// records cannot be followed to a local header for every entry.
std::vector<std::optional<std::uint64_t>> readLocalHeaderSizes(const std::filesystem::path& zip_path);

} // namespace curl_downloader
