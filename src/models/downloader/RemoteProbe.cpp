#include "models/downloader/RemoteProbe.h"

#include "models/downloader/AsciiText.h"
#include "models/downloader/CurlHandles.h"
#include "models/downloader/DownloadOptions.h"
#include "models/downloader/ResponseHeaders.h"

#include <chrono>
#include <optional>

namespace curl_downloader {
namespace {

using Clock = std::chrono::steady_clock;

enum class Method { Head, FirstByte };

struct ProbeExchange {
    CURL* handle;
    bool follow_redirects;
    const std::atomic<bool>& cancel_requested;
    Clock::time_point& last_byte_time; ///< Of both probes: the stall limit holds for the probe as a whole.
    ResponseHeaders headers;
    bool answered = false;
};

/// Ends the request after the headers of its last response: a server that ignores ranges would send the whole file.
std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* context) {
    auto& exchange = *static_cast<ProbeExchange*>(context);
    exchange.last_byte_time = Clock::now();
    const std::string_view line = Trimmed({data, size});
    exchange.headers.CollectHeader(line);
    if (line.empty()) {
        const int status = HttpStatus(exchange.handle);
        const bool redirected = status / 100 == 3 && exchange.follow_redirects;
        exchange.answered = status >= 200 && !redirected;
    }
    return exchange.answered ? 0 : size;
}

std::size_t DiscardBody(char*, std::size_t, std::size_t size, void*) {
    return size;
}

int OnProbeProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<ProbeExchange*>(context)->cancel_requested ? 1 : 0;
}

void ApplyProbeHeaders(const ResponseHeaders& headers, ProbeResult& result) {
    const bool partial = result.http_status == kHttpPartialContent;
    const std::int64_t range_total = headers.ContentRangeTotal();
    // The Content-Length of a partial answer is that of the piece.
    result.total_bytes = partial || range_total >= 0 ? range_total : headers.ContentLength();
    result.supports_range_requests =
        partial || range_total >= 0 || LowerCased(headers.Value("accept-ranges")).find("bytes") != std::string::npos;
    result.etag = headers.Value("etag");
    result.last_modified = headers.Value("last-modified");
}

ProbeResult ProbeWith(Method method, const RequestOptions& options, const std::atomic<bool>& cancel_requested,
                      Clock::time_point& last_byte_time) {
    ProbeResult result;
    const CurlEasyHandle owner = OpenRequest(options, result.error);
    CURL* handle = owner.get();
    if (!handle)
        return result;

    ProbeExchange exchange{handle, options.follow_redirects, cancel_requested, last_byte_time};
    if (method == Method::Head)
        curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
    else
        curl_easy_setopt(handle, CURLOPT_RANGE, "0-0");
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, DiscardBody);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &exchange);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, OnProbeProgress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &exchange);
    if (const CURLcode code = curl_easy_perform(handle); code != CURLE_OK && !exchange.answered)
        return {.error = curl_easy_strerror(code)};

    if (char* url = nullptr; curl_easy_getinfo(handle, CURLINFO_EFFECTIVE_URL, &url) == CURLE_OK && url)
        result.effective_url = url;
    result.http_status = HttpStatus(handle);
    result.ok = result.http_status >= 200 && result.http_status < 400;
    ApplyProbeHeaders(exchange.headers, result);
    return result;
}

ProbeResult ProbeWithHead(const RequestOptions& options, const std::atomic<bool>& cancel_requested,
                          Clock::time_point& last_byte_time) {
    return ProbeWith(Method::Head, options, cancel_requested, last_byte_time);
}

ProbeResult ProbeWithRange(const RequestOptions& options, const std::atomic<bool>& cancel_requested,
                           Clock::time_point& last_byte_time) {
    return ProbeWith(Method::FirstByte, options, cancel_requested, last_byte_time);
}

/// The options of a request that may stall only for what is left of the stall limit; none when nothing is.
std::optional<RequestOptions> WithStallTimeLeft(const RequestOptions& options, Clock::time_point last_byte_time) {
    using namespace std::chrono;
    if (options.low_speed_limit <= 0 || options.low_speed_time_seconds <= 0)
        return options;
    const auto silent_seconds = duration_cast<seconds>(Clock::now() - last_byte_time).count();
    if (silent_seconds >= options.low_speed_time_seconds)
        return std::nullopt;
    RequestOptions rest = options;
    rest.low_speed_time_seconds -= static_cast<std::int32_t>(silent_seconds);
    return rest;
}

ProbeResult FillGaps(ProbeResult head, const ProbeResult& range) {
    if (head.total_bytes < 0)
        head.total_bytes = range.total_bytes;
    head.supports_range_requests |= range.supports_range_requests;
    for (const auto text : {&ProbeResult::effective_url, &ProbeResult::etag, &ProbeResult::last_modified}) {
        if ((head.*text).empty())
            head.*text = range.*text;
    }
    return head;
}

} // namespace

ProbeResult ProbeRemote(const RequestOptions& options, const std::atomic<bool>& cancel_requested) {
    Clock::time_point last_byte_time = Clock::now();
    const ProbeResult head = ProbeWithHead(options, cancel_requested, last_byte_time);
    if (head.ok && head.total_bytes >= 0 && head.supports_range_requests)
        return head;

    const std::optional<RequestOptions> range_options = WithStallTimeLeft(options, last_byte_time);
    if (!range_options) // The HEAD probe stalled: the server has been silent for the whole limit.
        return {.error = "HEAD probe failed: " + head.error};
    const ProbeResult range = ProbeWithRange(*range_options, cancel_requested, last_byte_time);
    if (range.ok)
        return head.ok ? FillGaps(head, range) : range;
    if (head.ok)
        return head;
    return {.error = "HEAD probe failed: " + head.error + "; range probe failed: " + range.error};
}

} // namespace curl_downloader
