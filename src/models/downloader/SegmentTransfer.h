#pragma once

#include "models/downloader/DownloadOptions.h"
#include "models/downloader/DownloadPlan.h"

#include <atomic>

namespace curl_downloader {

/// Set by a task's owner and watched by its threads. Cancel outranks pause.
struct StopFlags {
    std::atomic<bool> pause_requested = false;
    std::atomic<bool> cancel_requested = false;
};

enum class StopReason { None, Paused, Canceled };

struct SegmentTransferRequest {
    const RequestOptions& options;
    DownloadSegment segment;  ///< Its part file is continued after `downloaded` bytes.
    std::string etag;         ///< Of the version that the other parts hold; may be empty.
    std::int64_t total_bytes; ///< The size of that version; -1 when it is unknown.
    const StopFlags& stop;
    std::function<void(std::int64_t)> on_bytes; ///< Gets the segment's count so far, very often.
    std::int64_t max_file_bytes = -1;           ///< Where a segment without an end must stop; -1: nowhere.
};

struct SegmentTransferResult {
    bool ok = false;
    bool already_complete = false;
    std::int32_t http_status = 0;
    std::int64_t bytes = 0;
    StopReason stop_reason = StopReason::None;
    bool over_allowance = false; ///< The server sent more than `max_file_bytes`; the part is of no use.
    std::string error;           ///< Empty on success and on a requested stop.
};

/// Only the bytes that were asked for reach the part file, never an error page, so what a failure leaves there can be
/// continued.
SegmentTransferResult TransferSegment(const SegmentTransferRequest& request);

} // namespace curl_downloader
