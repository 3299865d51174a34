#pragma once

#include "models/downloader/RemoteProbe.h"
#include "models/downloader/SegmentTransfer.h"

namespace curl_downloader {

class TaskStatus;

/// One run of a task, on the task's main thread: probe, plan, a thread for each unfinished segment, merge, unpack.
/// There are no retries within a run; the next run continues from the part files.
class DownloadRun {
public:
    DownloadRun(const DownloadOptions& options, TaskStatus& status, const StopFlags& stop);

    /// Ends with exactly one final event.
    void Run();

private:
    void ProbeAndDownload();
    bool CompleteIfOutputMatches();
    void CompleteEmptyFile();
    bool PreparePlan();
    /// The error of the first segment that failed; empty when none did.
    std::string RunSegments();
    SegmentTransferResult RunSegment(std::size_t position);
    void MergeAndComplete();
    /// Unpacks the archive into its folder. A refusal of the options' check is the error in its own words.
    bool Unpack(std::string& error) const;

    /// The output is in place and, if it is an archive, unpacked.
    void Complete(std::string message);
    bool FinishIfStopped();
    void FinishPaused();
    void FinishCanceled();
    void Fail(const std::string& error);
    void FailKeepingPlan(std::string error);
    void FailDroppingPlan(const std::string& error);

    bool RemoveTempRoot(std::string& error) const;
    /// Removes the temporary root, and adds a failure of that to the message.
    std::string WithCleanUp(const std::string& message) const;

    const DownloadOptions& options_;
    TaskStatus& status_;
    const StopFlags& stop_;
    std::filesystem::path temp_root_;
    ProbeResult remote_;
    DownloadPlan plan_;
    bool extract_zip_ = false;
    bool over_allowance_ = false; ///< A segment got more than the download may have: its parts are dropped.
};

} // namespace curl_downloader
