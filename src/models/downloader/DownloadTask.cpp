#include "models/downloader/DownloadTask.h"

#include "models/downloader/DownloadRun.h"

#include <condition_variable>

namespace curl_downloader {

struct DownloadTask::Impl {
    explicit Impl(DownloadOptions task_options) : options(std::move(task_options)), status(options) {}

    ~Impl() {
        if (IsOnMainThread())
            main_thread.detach();
        else if (main_thread.joinable())
            main_thread.join();
    }

    bool IsOnMainThread() const { return main_thread.get_id() == std::this_thread::get_id(); }

    void Run() {
        DownloadRun(options, status, stop).Run();
        const std::lock_guard lock(mutex);
        running = false;
        run_ended.notify_all();
    }

    bool Request(std::atomic<bool>& flag) {
        const std::lock_guard lock(mutex);
        const bool busy = IsBusy(status.State());
        if (busy)
            flag = true;
        return busy;
    }

    const DownloadOptions options;
    TaskStatus status;
    StopFlags stop;

    std::mutex mutex; ///< Guards what follows; taken before the lock of `status`.
    std::condition_variable run_ended;
    std::thread main_thread;
    bool running = false; ///< Outlasts the final event.
};

DownloadTask::DownloadTask(DownloadOptions options) : impl_(std::make_shared<Impl>(std::move(options))) {}

DownloadTask::~DownloadTask() {
    SetProgressCallback({});
    SetEventCallback({});
    impl_->stop.cancel_requested = true;
}

bool DownloadTask::Start() {
    std::unique_lock lock(impl_->mutex);
    if (impl_->IsOnMainThread())
        return false;
    // Whoever answers a final event may get here before the thread that sent it has ended.
    impl_->run_ended.wait(lock, [this] { return !impl_->running || IsBusy(impl_->status.State()); });
    if (impl_->running || impl_->status.State() == DownloadTaskState::Completed)
        return false;

    if (impl_->main_thread.joinable())
        impl_->main_thread.join();
    impl_->stop.pause_requested = false;
    impl_->stop.cancel_requested = false;
    impl_->status.Enter(DownloadTaskState::Probing);
    try {
        impl_->main_thread = std::thread(&Impl::Run, impl_);
        impl_->running = true;
    } catch (const std::system_error& error) {
        lock.unlock();
        impl_->status.Finish(DownloadTaskState::Failed, error.what(), error.what());
    }
    return true;
}

bool DownloadTask::Pause() {
    return impl_->Request(impl_->stop.pause_requested);
}

bool DownloadTask::Cancel() {
    return impl_->Request(impl_->stop.cancel_requested);
}

void DownloadTask::Join() {
    std::unique_lock lock(impl_->mutex);
    if (impl_->IsOnMainThread())
        return;
    impl_->run_ended.wait(lock, [this] { return !impl_->running; });
    if (impl_->main_thread.joinable())
        impl_->main_thread.join();
}

DownloadTaskSnapshot DownloadTask::Snapshot() const {
    return impl_->status.Snapshot();
}

std::string DownloadTask::TaskId() const {
    return Snapshot().task_id;
}

void DownloadTask::SetProgressCallback(ProgressCallback callback) {
    impl_->status.SetProgressCallback(std::move(callback));
}

void DownloadTask::SetEventCallback(EventCallback callback) {
    impl_->status.SetEventCallback(std::move(callback));
}

void DownloadTask::NotifyCreated() {
    impl_->status.EmitEvent(DownloadTaskState::Idle, "Task created.");
}

} // namespace curl_downloader
