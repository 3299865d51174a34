#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// The downloader's names and file operations. One that fails returns false, overwrites `error` and rolls nothing back.
namespace curl_downloader {

/// FNV-1a in lower-case hexadecimal, without leading zeros.
std::string fnv1a64Hex(std::string_view bytes);

/// Names the download of one URL into one path, both exactly as they are spelled.
std::string makeTaskId(const std::string& url, const std::filesystem::path& output_path);

/// The folder that holds the parts and the state file of an unfinished download.
std::filesystem::path resolveTempRoot(const std::filesystem::path& temp_directory,
                                      const std::filesystem::path& output_path, const std::string& task_id);
std::filesystem::path segmentPartPath(const std::filesystem::path& temp_root, std::uint64_t index);
std::filesystem::path stateFilePath(const std::filesystem::path& temp_root);

/// The working folder when the path names no other.
std::filesystem::path containingFolder(const std::filesystem::path& path);

/// -1 when there is no such file.
std::int64_t queryFileSize(const std::filesystem::path& path);

bool createDirectories(const std::filesystem::path& folder, std::string& error);
bool clearDirectoryContents(const std::filesystem::path& folder, std::string& error);
bool removeDirectoryTree(const std::filesystem::path& folder, std::string& error);
bool removeFileIfPresent(const std::filesystem::path& file, std::string& error);

/// The only parent that is ever removed is an empty one named ".curl_downloader".
bool removeTempRoot(const std::filesystem::path& temp_root, bool remove_empty_parent, std::string& error);

/// Removes the resume states in the folder but the one of `kept_task_id`, which may be empty. A folder that receives
/// the archive of one package only can never continue the downloads of other addresses.
void removeOtherResumeStates(const std::filesystem::path& folder, const std::string& kept_task_id);

bool mergePartFiles(const std::vector<std::filesystem::path>& parts, const std::filesystem::path& output_path,
                    std::string& error);

/// Sets `error` to the text, the path and the system's reason if there is one. Always false.
bool failOnPath(std::string& error, std::string_view text, const std::filesystem::path& path,
                std::error_code reason = {});

} // namespace curl_downloader
