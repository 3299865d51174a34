#pragma once

#include <filesystem>
#include <string>

namespace curl_downloader {

bool hasZipExtension(const std::filesystem::path& path);
bool urlHasZipExtension(const std::string& url);
bool looksLikeZipDownload(const std::filesystem::path& output_path, const std::string& url,
                          const std::string& effective_url);

/// The entry's place below the destination; empty when it could lie outside on any system. Either slash separates.
std::filesystem::path sanitizeZipEntryPath(const std::string& name);

/// Writes folders and regular files only, never a link. Stops at the first bad entry and keeps what it has written.
bool extractZipArchive(const std::filesystem::path& zip_path, const std::filesystem::path& destination,
                       std::string& error);

} // namespace curl_downloader
