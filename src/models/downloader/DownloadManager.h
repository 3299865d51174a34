#pragma once

#include "models/downloader/DownloadEvents.h"

#include <memory>

namespace curl_downloader {

/// Segmented, resumable HTTP downloads. Any thread may call. Callbacks come from the tasks' threads, one at a time for
/// each task, and may call everything but the destructor.
class IDownloadManager {
public:
    /// Cancels every download without a callback and waits for it. A later manager continues from what stays on disk.
    virtual ~IDownloadManager() = default;

    /// Starts or continues a download; `clean_start` empties the output's folder first. Returns the task's id, which
    /// is empty when the start is refused. Does nothing for a task that is under way, or done with its output in place.
    /// `allowed_bytes` (-1: no limit) bounds both the file and what an archive declares that it unpacks to, and
    /// `unpacked_check` judges what it unpacked before it is kept. A task that is continued keeps its first check.
    virtual std::string StartTask(const std::string& url, const std::string& output_path, bool clean_start,
                                  bool auto_extract_zip, std::int64_t allowed_bytes = -1,
                                  UnpackedCheck unpacked_check = {}) = 0;
    virtual bool PauseTask(const std::string& task_id) = 0;
    /// For a paused task only; StartTask continues one that failed or was canceled.
    virtual bool ResumeTask(const std::string& task_id) = 0;
    virtual bool CancelTask(const std::string& task_id) = 0;

    /// A call of the previous callback that has already begun may still be running when these return.
    virtual void SetProgressCallback(ProgressCallback callback) = 0;
    virtual void SetEventCallback(EventCallback callback) = 0;
};

std::unique_ptr<IDownloadManager> CreateDownloadManager();

} // namespace curl_downloader
