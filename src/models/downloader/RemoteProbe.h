#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace curl_downloader {

struct RequestOptions;

struct ProbeResult {
    bool ok = false;
    std::int32_t http_status = 0;
    std::int64_t total_bytes = -1;
    bool supports_range_requests = false;
    std::string effective_url; ///< After redirects.
    std::string etag;
    std::string last_modified;
    std::string error;
};

/// Asks with HEAD and, if that leaves the size or the range support open, for the first byte. Reads no body.
/// Fails within about a second once `cancel_requested` is set, and, with a low-speed limit, when the server has sent
/// nothing for its time: the two requests share that time.
ProbeResult ProbeRemote(const RequestOptions& options, const std::atomic<bool>& cancel_requested);

} // namespace curl_downloader
