#include "models/downloader/DownloadRun.h"

#include "models/downloader/CurlHandles.h"
#include "models/downloader/DownloadFiles.h"
#include "models/downloader/PlanMessages.h"
#include "models/downloader/StateFile.h"
#include "models/downloader/TaskStatus.h"
#include "models/downloader/ZipArchive.h"

#include <fstream>
#include <future>

namespace curl_downloader {

using enum DownloadTaskState;

DownloadRun::DownloadRun(const DownloadOptions& options, TaskStatus& status, const StopFlags& stop)
    : options_(options), status_(status), stop_(stop), temp_root_(status.Snapshot().temp_root) {}

void DownloadRun::Run() {
    try {
        ProbeAndDownload();
    } catch (const std::exception& exception) {
        Fail(std::string("Unexpected error: ") + exception.what());
    } catch (...) {
        Fail("Unexpected error.");
    }
}

void DownloadRun::ProbeAndDownload() {
    if (!CurlGlobal::Instance().initialized)
        return Fail(CurlGlobal::Instance().FailureText());

    status_.EmitEvent(Probing, "Probing remote resource.");
    remote_ = ProbeRemote(options_, stop_.cancel_requested);
    if (stop_.cancel_requested) // An interrupted probe is no ground for rebuilding the plan.
        return FinishCanceled();
    if (!remote_.ok)
        return Fail("Remote probe failed: " + remote_.error);

    extract_zip_ = options_.auto_extract_zip && remote_.total_bytes != 0 &&
                   looksLikeZipDownload(options_.output_path, options_.url, remote_.effective_url);
    if (CompleteIfOutputMatches())
        return;
    if (remote_.total_bytes == 0)
        return CompleteEmptyFile();
    if (options_.max_download_bytes >= 0 && remote_.total_bytes > options_.max_download_bytes)
        return FailDroppingPlan(
            "The remote file is larger than the " + std::to_string(options_.max_download_bytes) +
            " bytes allowed for this download. Remote bytes: " + std::to_string(remote_.total_bytes));
    if (!PreparePlan() || FinishIfStopped())
        return;

    const std::string error = RunSegments();
    if (FinishIfStopped())
        return;
    if (!error.empty())
        return over_allowance_ ? FailDroppingPlan(error) : FailKeepingPlan(error);
    MergeAndComplete();
}

bool DownloadRun::CompleteIfOutputMatches() {
    const std::filesystem::path& output = options_.output_path;
    if (options_.overwrite_existing || remote_.total_bytes < 0 || queryFileSize(output) != remote_.total_bytes)
        return false;
    if (std::string ignored; extract_zip_ && !Unpack(ignored))
        return false;

    status_.ResetCounters({.supports_range_requests = remote_.supports_range_requests, .segments = {{}}});
    Complete("Output file already exists and matches the remote size.");
    return true;
}

void DownloadRun::CompleteEmptyFile() {
    if (std::string error; !createDirectories(options_.output_path.parent_path(), error))
        return Fail(error);
    if (!std::ofstream(options_.output_path, std::ios::binary | std::ios::trunc))
        return Fail("Failed to create empty output file: " + options_.output_path.string());
    status_.ResetCounters({.segments = {{}}});
    Complete("Remote file is empty. Created an empty output file.");
}

bool DownloadRun::PreparePlan() {
    PreparedPlan prepared = LoadOrCreatePlan(options_, remote_);
    if (!prepared.ok) {
        Fail(prepared.message);
        return false;
    }
    plan_ = std::move(prepared.plan);
    status_.EmitEvent(Probing, prepared.message + " " + DescribePlan(plan_, remote_, options_, extract_zip_));
    status_.EmitEvent(Probing, DescribeSegments(plan_));
    status_.ResetCounters(plan_);
    status_.EmitProgress(true);
    return true;
}

std::string DownloadRun::RunSegments() {
    status_.Enter(Downloading);
    status_.EmitEvent(Downloading, DescribeStart(plan_));
    status_.EmitProgress(true);

    // These futures hand on an exception of their thread, and join it however this function is left.
    std::vector<std::future<SegmentTransferResult>> transfers(plan_.segments.size());
    for (std::size_t position = 0; position < transfers.size(); ++position) {
        if (!plan_.segments[position].IsFinished())
            transfers[position] = std::async(std::launch::async, &DownloadRun::RunSegment, this, position);
    }

    std::string first_error;
    for (std::size_t position = 0; position < transfers.size(); ++position) {
        if (!transfers[position].valid())
            continue;
        const SegmentTransferResult result = transfers[position].get();
        DownloadSegment& segment = plan_.segments[position];
        segment.MeasurePart();
        status_.CountBytes(position, segment.downloaded, segment.IsFinished());
        if (first_error.empty() && !result.error.empty())
            first_error = "Segment " + std::to_string(position) + " download failed: " + result.error;
        over_allowance_ = over_allowance_ || result.over_allowance;
    }
    return first_error;
}

SegmentTransferResult DownloadRun::RunSegment(std::size_t position) {
    const auto on_bytes = [this, position](std::int64_t bytes) {
        status_.CountBytes(position, bytes, false);
        status_.EmitProgress(false);
    };
    const SegmentTransferResult result =
        TransferSegment({options_, plan_.segments[position], plan_.etag, plan_.total_bytes, stop_, on_bytes,
                         options_.max_download_bytes});
    if (result.ok) {
        status_.CountBytes(position, result.bytes, true);
        status_.EmitProgress(true);
    }
    return result;
}

void DownloadRun::MergeAndComplete() {
    std::vector<std::filesystem::path> parts;
    parts.reserve(plan_.segments.size());
    for (const DownloadSegment& segment : plan_.segments)
        parts.push_back(segment.part_path);
    std::string error;
    if (!mergePartFiles(parts, options_.output_path, error))
        return FailKeepingPlan(error);

    const std::int64_t expected = remote_.total_bytes >= 0 ? remote_.total_bytes : plan_.total_bytes;
    const std::int64_t size = queryFileSize(options_.output_path);
    if (expected >= 0 && size != expected) {
        removeFileIfPresent(options_.output_path, error);
        return FailDroppingPlan("Downloaded file has the wrong size. Expected bytes: " + std::to_string(expected) +
                                ", actual bytes: " + std::to_string(size));
    }
    if (extract_zip_ && !Unpack(error)) {
        // The archive goes too, so that the folder and its free space are as they were before the download.
        std::string removal_error;
        if (!removeFileIfPresent(options_.output_path, removal_error))
            error += " " + removal_error;
        return FailDroppingPlan(error);
    }
    Complete("Download completed.");
}

bool DownloadRun::Unpack(std::string& error) const {
    // The archive holds every byte of the parts. Without them a kill from here on leaves no resume state behind the
    // install, and the next run finds the whole archive.
    if (std::string ignored; !RemoveTempRoot(ignored))
        return failOnPath(error, "Failed to remove directory: ", temp_root_);
    std::string refusal;
    UnpackedCheck accept;
    if (options_.unpacked_check)
        accept = [&](const std::filesystem::path& folder) { return refusal = options_.unpacked_check(folder); };
    const std::filesystem::path& archive = options_.output_path;
    if (extractZipArchive(archive, containingFolder(archive), error, options_.max_unpacked_bytes, accept))
        return true;
    error = refusal.empty() ? "ZIP auto extraction failed: " + error : refusal;
    return false;
}

void DownloadRun::Complete(std::string message) {
    const std::int64_t size = queryFileSize(options_.output_path);
    if (extract_zip_) {
        if (std::string error; !removeFileIfPresent(options_.output_path, error))
            return FailDroppingPlan("ZIP extracted, but failed to remove ZIP file: " + error);
        message += " ZIP extracted to current directory: " + containingFolder(options_.output_path).string() +
                   ". Original ZIP file deleted.";
    }
    status_.CountEverything(size);
    status_.Finish(Completed, WithCleanUp(message));
}

bool DownloadRun::FinishIfStopped() {
    if (stop_.cancel_requested)
        FinishCanceled();
    else if (stop_.pause_requested)
        FinishPaused();
    else
        return false;
    return true;
}

void DownloadRun::FinishPaused() {
    if (std::string error; WriteStateFile(stateFilePath(temp_root_), plan_, error))
        status_.Finish(Paused, "Task paused. Resume state saved.");
    else
        Fail(error);
}

void DownloadRun::FinishCanceled() {
    if (!options_.delete_temp_on_cancel) {
        status_.Finish(Canceled, "Task canceled. Resume state saved; call StartTask with the same URL and output path "
                                 "to continue.");
    } else if (std::string error; RemoveTempRoot(error)) {
        status_.Finish(Canceled, "Task canceled.");
    } else {
        status_.Finish(Canceled, "Task canceled, but temp cleanup failed: " + error, error);
    }
}

void DownloadRun::Fail(const std::string& error) {
    status_.Finish(Failed, error, error);
}

void DownloadRun::FailKeepingPlan(std::string error) {
    WriteStateFile(stateFilePath(temp_root_), plan_, error);
    Fail(error);
}

void DownloadRun::FailDroppingPlan(const std::string& error) {
    Fail(WithCleanUp(error));
}

bool DownloadRun::RemoveTempRoot(std::string& error) const {
    return removeTempRoot(temp_root_, options_.temp_directory.empty(), error);
}

std::string DownloadRun::WithCleanUp(const std::string& message) const {
    std::string error;
    return RemoveTempRoot(error) ? message : message + " Temp cleanup failed: " + error;
}

} // namespace curl_downloader
