#pragma once

#include "models/downloader/DownloadPlan.h"

/// A plan on disk: lines of a keyword and its values, texts in quotes, and one "segment" line for each segment.
namespace curl_downloader {

enum class StateFileReadStatus { Loaded, Missing, Failed };

std::filesystem::path StateFileTempPath(const std::filesystem::path& path);

/// Whenever the process ends, the file holds the old plan or the new one, whole.
bool WriteStateFile(const std::filesystem::path& path, const DownloadPlan& plan, std::string& error);

/// Unknown keywords are ignored, and values that a line lacks keep their defaults.
StateFileReadStatus ReadStateFile(const std::filesystem::path& path, DownloadPlan& plan, std::string& error);

} // namespace curl_downloader
