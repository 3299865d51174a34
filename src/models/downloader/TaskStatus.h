#pragma once

#include "models/downloader/DownloadOptions.h"
#include "models/downloader/DownloadPlan.h"

#include <chrono>
#include <mutex>

namespace curl_downloader {

struct DownloadTaskSnapshot {
    std::string task_id;
    std::string url;
    std::filesystem::path output_path;
    std::filesystem::path temp_root;
    DownloadTaskState state = DownloadTaskState::Idle;
    std::int64_t downloaded_bytes = 0;
    std::int64_t total_bytes = -1;
    std::uint64_t completed_segments = 0;
    std::uint64_t total_segments = 0;
    bool range_supported = false;
    double progress = 0.0;
    double speed_bytes_per_second = 0.0; ///< Over the last progress interval; 0 unless Downloading.
    std::string message;                 ///< The error of a Failed task, or of a Canceled one's clean-up.
};

/// How far a task has come, and the reporting of it. Any thread may call. Callbacks run one at a time and outside the
/// state lock, so they may call back into the task.
class TaskStatus {
public:
    explicit TaskStatus(const DownloadOptions& options);

    DownloadTaskSnapshot Snapshot() const;
    DownloadTaskState State() const;
    void SetProgressCallback(ProgressCallback callback);
    void SetEventCallback(EventCallback callback);

    void Enter(DownloadTaskState state, const std::string& message = {});
    void ResetCounters(const DownloadPlan& plan);
    void CountBytes(std::size_t segment, std::int64_t bytes, bool done);
    void CountEverything(std::int64_t bytes);

    /// Unless forced, at most one report in 200 ms.
    void EmitProgress(bool forced);
    void EmitEvent(DownloadTaskState state, const std::string& message);

    /// Enters a final state and reports it: the progress, then the event.
    void Finish(DownloadTaskState state, const std::string& event_message, const std::string& status_message = {});

private:
    using Clock = std::chrono::steady_clock;

    struct SegmentCount {
        std::int64_t bytes;
        bool done;
    };

    void RefreshTotals();

    mutable std::mutex state_mutex_;
    DownloadTaskSnapshot status_;
    std::vector<SegmentCount> segments_;
    Clock::time_point last_report_time_;
    std::int64_t bytes_at_last_report_ = 0;
    ProgressCallback progress_callback_;
    EventCallback event_callback_;

    std::mutex callback_mutex_;
};

} // namespace curl_downloader
