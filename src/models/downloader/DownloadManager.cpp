#include "models/downloader/DownloadManager.h"

#include "models/downloader/DownloadFiles.h"
#include "models/downloader/DownloadTask.h"

#include <unordered_map>
#include <utility>

namespace curl_downloader {
namespace fs = std::filesystem;
namespace {

using TaskPtr = std::shared_ptr<DownloadTask>;

bool isSafeToClear(const fs::path& folder) {
    std::error_code code;
    const fs::path absolute = fs::absolute(folder, code).lexically_normal();
    return !folder.empty() && !code && absolute != absolute.root_path();
}

bool prepareOutputDirectory(const fs::path& output_path, bool clean_start) {
    const fs::path folder = output_path.parent_path();
    std::string ignored;
    return createDirectories(folder, ignored) &&
           (!clean_start || (isSafeToClear(folder) && clearDirectoryContents(folder, ignored)));
}

bool isBusy(const TaskPtr& task) {
    return task && IsBusy(task->Snapshot().state);
}

/// A completed task never runs again, so only a new one can bring back an output that is gone.
bool isSpent(const DownloadTask& task) {
    const DownloadTaskSnapshot snapshot = task.Snapshot();
    return snapshot.state == DownloadTaskState::Completed && queryFileSize(snapshot.output_path) < 0;
}

class DownloadManager final : public IDownloadManager {
public:
    ~DownloadManager() override { shutdownTasks(); }

    std::string StartTask(const std::string& url, const std::string& output_path, bool clean_start,
                          bool auto_extract_zip, std::int64_t allowed_bytes, UnpackedCheck unpacked_check) override {
        if (url.empty() || output_path.empty())
            return {};
        if (clean_start && isBusy(findTask(makeTaskId(url, output_path))))
            return {};
        if (!prepareOutputDirectory(output_path, clean_start))
            return {};
        DownloadOptions options = BuildDownloadOptions(url, output_path, auto_extract_zip);
        options.max_download_bytes = allowed_bytes;
        options.max_unpacked_bytes = allowed_bytes;
        options.unpacked_check = std::move(unpacked_check);
        return registerAndStartTask(std::move(options), clean_start);
    }

    bool PauseTask(const std::string& task_id) override {
        const TaskPtr task = findTask(task_id);
        return task && task->Pause();
    }

    bool ResumeTask(const std::string& task_id) override {
        const TaskPtr task = findTask(task_id);
        return task && task->Snapshot().state == DownloadTaskState::Paused && task->Start();
    }

    bool CancelTask(const std::string& task_id) override {
        const TaskPtr task = findTask(task_id);
        return task && task->Cancel();
    }

    void SetProgressCallback(ProgressCallback callback) override {
        const std::lock_guard lock(mutex_);
        progress_callback_ = std::move(callback);
        for (const auto& [id, task] : tasks_)
            installTaskCallbacks(*task);
    }

    void SetEventCallback(EventCallback callback) override {
        const std::lock_guard lock(mutex_);
        event_callback_ = std::move(callback);
        for (const auto& [id, task] : tasks_)
            installTaskCallbacks(*task);
    }

private:
    TaskPtr findTask(const std::string& task_id) {
        const std::lock_guard lock(mutex_);
        const auto found = tasks_.find(task_id);
        return found == tasks_.end() ? nullptr : found->second;
    }

    void installTaskCallbacks(DownloadTask& task) const {
        task.SetProgressCallback(progress_callback_);
        task.SetEventCallback(event_callback_);
    }

    std::string registerAndStartTask(DownloadOptions options, bool clean_start) {
        const std::string task_id = makeTaskId(options.url, options.output_path);
        std::unique_lock lock(mutex_);
        TaskPtr& entry = tasks_[task_id];
        if (clean_start && isBusy(entry))
            return {};
        const TaskPtr previous = entry;
        if (!entry || clean_start || isSpent(*entry)) {
            entry = std::make_shared<DownloadTask>(std::move(options));
            installTaskCallbacks(*entry);
        }
        const TaskPtr task = entry;
        lock.unlock();

        if (task != previous) {
            if (previous)
                previous->Join();
            task->NotifyCreated();
        }
        task->Start();
        return task_id;
    }

    void shutdownTasks() {
        SetProgressCallback({});
        SetEventCallback({});
        std::unique_lock lock(mutex_);
        const auto tasks = std::exchange(tasks_, {});
        lock.unlock();

        for (const auto& [id, task] : tasks)
            task->Cancel();
        for (const auto& [id, task] : tasks)
            task->Join();
    }

    std::mutex mutex_; ///< Taken before a task's locks, and never held during a callback or a join.
    std::unordered_map<std::string, TaskPtr> tasks_;
    ProgressCallback progress_callback_;
    EventCallback event_callback_;
};

} // namespace

std::unique_ptr<IDownloadManager> CreateDownloadManager() {
    return std::make_unique<DownloadManager>();
}

} // namespace curl_downloader
