#include "models/downloader/TaskStatus.h"

#include "models/downloader/DownloadFiles.h"

#include <algorithm>
#include <iostream>

namespace curl_downloader {
namespace {

constexpr std::chrono::milliseconds kProgressInterval{200};

/// Once the outcome of a run stands, a callback that throws must neither change it nor keep it from being reported.
template <class Report> void ReportOutcome(Report report) {
    try {
        report();
    } catch (...) {
        std::cerr << "[downloader] a callback threw at the end of a task\n";
    }
}

} // namespace

TaskStatus::TaskStatus(const DownloadOptions& options)
    : progress_callback_(options.progress_callback), event_callback_(options.event_callback) {
    status_.task_id = makeTaskId(options.url, options.output_path);
    status_.url = options.url;
    status_.output_path = options.output_path;
    status_.temp_root = resolveTempRoot(options.temp_directory, options.output_path, status_.task_id);
}

DownloadTaskSnapshot TaskStatus::Snapshot() const {
    const std::lock_guard lock(state_mutex_);
    return status_;
}

DownloadTaskState TaskStatus::State() const {
    const std::lock_guard lock(state_mutex_);
    return status_.state;
}

void TaskStatus::SetProgressCallback(ProgressCallback callback) {
    const std::lock_guard lock(state_mutex_);
    progress_callback_ = std::move(callback);
}

void TaskStatus::SetEventCallback(EventCallback callback) {
    const std::lock_guard lock(state_mutex_);
    event_callback_ = std::move(callback);
}

void TaskStatus::Enter(DownloadTaskState state, const std::string& message) {
    const std::lock_guard lock(state_mutex_);
    status_.state = state;
    status_.message = message;
    status_.speed_bytes_per_second = 0.0;
}

void TaskStatus::ResetCounters(const DownloadPlan& plan) {
    const std::lock_guard lock(state_mutex_);
    segments_.clear();
    for (const DownloadSegment& segment : plan.segments)
        segments_.push_back({segment.downloaded, segment.IsFinished()});
    status_.total_bytes = plan.total_bytes;
    status_.range_supported = plan.supports_range_requests;
    status_.total_segments = segments_.size();
    RefreshTotals();
    last_report_time_ = Clock::now();
    bytes_at_last_report_ = status_.downloaded_bytes;
}

void TaskStatus::CountBytes(std::size_t segment, std::int64_t bytes, bool done) {
    const std::lock_guard lock(state_mutex_);
    segments_.at(segment) = {bytes, done};
    RefreshTotals();
}

void TaskStatus::CountEverything(std::int64_t bytes) {
    const std::lock_guard lock(state_mutex_);
    status_.downloaded_bytes = status_.total_bytes = bytes;
    status_.completed_segments = status_.total_segments;
    status_.progress = 1.0;
}

void TaskStatus::EmitProgress(bool forced) {
    std::unique_lock lock(state_mutex_);
    const Clock::time_point now = Clock::now();
    const std::chrono::duration<double> elapsed = now - last_report_time_;
    if (!forced && elapsed < kProgressInterval)
        return;
    if (status_.state == DownloadTaskState::Downloading && elapsed.count() > 0) {
        status_.speed_bytes_per_second =
            static_cast<double>(status_.downloaded_bytes - bytes_at_last_report_) / elapsed.count();
    }
    last_report_time_ = now;
    bytes_at_last_report_ = status_.downloaded_bytes;
    lock.unlock();

    // The figures are read once it is this report's turn, or two segments could report out of order.
    const std::lock_guard turn(callback_mutex_);
    lock.lock();
    const ProgressCallback callback = progress_callback_;
    const DownloadProgress progress{status_.task_id, status_.downloaded_bytes, status_.total_bytes, status_.progress};
    lock.unlock();
    if (callback)
        callback(progress);
}

void TaskStatus::EmitEvent(DownloadTaskState state, const std::string& message) {
    const std::lock_guard turn(callback_mutex_);
    std::unique_lock lock(state_mutex_);
    const EventCallback callback = event_callback_;
    const DownloadEvent event{status_.task_id, state, message};
    lock.unlock();
    if (callback)
        callback(event);
}

void TaskStatus::Finish(DownloadTaskState state, const std::string& event_message, const std::string& status_message) {
    Enter(state, status_message);
    ReportOutcome([&] { EmitProgress(true); });
    ReportOutcome([&] { EmitEvent(state, event_message); });
}

void TaskStatus::RefreshTotals() {
    status_.downloaded_bytes = 0;
    for (const SegmentCount& segment : segments_)
        status_.downloaded_bytes += segment.bytes;
    status_.completed_segments = std::ranges::count_if(segments_, &SegmentCount::done);
    const auto total = static_cast<double>(status_.total_bytes);
    status_.progress = total > 0 ? std::min(static_cast<double>(status_.downloaded_bytes) / total, 1.0) : 0.0;
}

} // namespace curl_downloader
