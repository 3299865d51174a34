#pragma once

#include "models/downloader/DownloadEvents.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace curl_downloader {

bool hasZipExtension(const std::filesystem::path& path);
bool urlHasZipExtension(const std::string& url);
bool looksLikeZipDownload(const std::filesystem::path& output_path, const std::string& url,
                          const std::string& effective_url);

/// The entry's place below the destination; empty when it could lie outside on any system. Either slash separates.
std::filesystem::path sanitizeZipEntryPath(const std::string& name);

/// Makes the destination, a package folder, hold what the archive brings in place of what it held, beside the records
/// that the program keeps there. Writes folders and regular files only, never a link, and no entry beyond the size it
/// declares. Refuses an archive that declares more than `max_unpacked_bytes` (-1: no limit) in all, and one with an
/// entry that bears the name of a record that the program keeps in a package folder at any depth. Stops at the first
/// bad entry and then undoes everything it has done, so the destination is as it was. So does a refusal of `accept`,
/// which sees the destination once everything is unpacked, when it holds only the archive's entries and the records.
bool extractZipArchive(const std::filesystem::path& zip_path, const std::filesystem::path& destination,
                       std::string& error, std::int64_t max_unpacked_bytes = -1, const UnpackedCheck& accept = {});

} // namespace curl_downloader
