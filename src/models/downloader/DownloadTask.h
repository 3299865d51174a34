#pragma once

#include "models/downloader/TaskStatus.h"

#include <memory>

namespace curl_downloader {

/// The download of one URL into one path, run on threads of its own. Any thread may call, the callbacks included.
class DownloadTask {
public:
    explicit DownloadTask(DownloadOptions options);
    /// Cancels a run, silently and without waiting for it.
    ~DownloadTask();
    DownloadTask(const DownloadTask&) = delete;
    DownloadTask& operator=(const DownloadTask&) = delete;

    /// Starts a run, which continues from what earlier ones left. False while one is under way and after completion.
    bool Start();
    /// False unless the task is probing or downloading.
    bool Pause();
    bool Cancel();
    /// Waits for the run to end, unless called from it.
    void Join();

    DownloadTaskSnapshot Snapshot() const;
    std::string TaskId() const;
    void SetProgressCallback(ProgressCallback callback);
    void SetEventCallback(EventCallback callback);
    void NotifyCreated();

private:
    struct Impl;
    std::shared_ptr<Impl> impl_; ///< Shared with the main thread of a run.
};

} // namespace curl_downloader
