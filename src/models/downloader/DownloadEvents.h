#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace curl_downloader {

/// The life state of a task, and the kind of an event.
enum class DownloadTaskState : std::int32_t { Idle, Probing, Downloading, Paused, Completed, Failed, Canceled };

constexpr bool IsBusy(DownloadTaskState state) {
    return state == DownloadTaskState::Probing || state == DownloadTaskState::Downloading;
}

struct DownloadProgress {
    std::string task_id;
    std::int64_t downloaded_bytes = 0;
    std::int64_t total_bytes = -1; ///< -1 while unknown.
    double progress = 0.0;         ///< 0..1; stays 0 until completion when the size is unknown.
};

/// Every run ends with exactly one event that is Paused, Completed, Failed or Canceled.
struct DownloadEvent {
    std::string task_id;
    DownloadTaskState state = DownloadTaskState::Idle;
    std::string message;
};

using ProgressCallback = std::function<void(const DownloadProgress&)>;
using EventCallback = std::function<void(const DownloadEvent&)>;
/// Whether what an archive unpacked into `folder` is what the download was for: empty when it is, else why not. It is
/// called on the task's thread before the unpacking is kept, and a refusal undoes the unpacking.
using UnpackedCheck = std::function<std::string(const std::filesystem::path& folder)>;

} // namespace curl_downloader
