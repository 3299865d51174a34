#include "models/downloader/SegmentTransfer.h"

#include "models/downloader/CurlHandles.h"
#include "models/downloader/DownloadFiles.h"
#include "models/downloader/ResponseHeaders.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <limits>

namespace curl_downloader {
namespace {

constexpr int kHttpRangeNotSatisfiable = 416;

using HeaderList = platform::Handle<curl_slist, curl_slist_free_all>;

HeaderList MakeHeaderList(const std::vector<std::string>& lines) {
    curl_slist* list = nullptr;
    for (const std::string& line : lines) {
        if (curl_slist* longer = curl_slist_append(list, line.c_str()))
            list = longer;
    }
    return HeaderList(list);
}

/// Empty when the whole file is wanted.
std::string RangeText(const DownloadSegment& segment) {
    const std::int64_t next = segment.begin + segment.downloaded;
    if (segment.end >= 0)
        return std::to_string(next) + "-" + std::to_string(segment.end);
    return next > 0 ? std::to_string(next) + "-" : "";
}

/// One request, and what libcurl's callbacks share during it.
class Transfer {
public:
    Transfer(const SegmentTransferRequest& request, CURL* handle, std::ofstream& part)
        : request_(request), handle_(handle), part_(part), range_(RangeText(request.segment)) {}

    CURLcode Perform() {
        const HeaderList header_lines = MakeHeaderList(request_.options.headers);
        curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, header_lines.get());
        if (!range_.empty())
            curl_easy_setopt(handle_, CURLOPT_RANGE, range_.c_str());
        curl_easy_setopt(handle_, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, WritePartData);
        curl_easy_setopt(handle_, CURLOPT_XFERINFOFUNCTION, OnTransferProgress);
        for (const CURLoption context : {CURLOPT_HEADERDATA, CURLOPT_WRITEDATA, CURLOPT_XFERINFODATA})
            curl_easy_setopt(handle_, context, this);

        const CURLcode code = curl_easy_perform(handle_);
        if (callback_exception_)
            std::rethrow_exception(callback_exception_);
        return code;
    }

    /// Why the body of the response does not belong in the part file; empty when it does.
    std::string Objection() const {
        const int status = HttpStatus(handle_);
        if (status >= 400 || (range_.empty() && status / 100 != 2))
            return "Unexpected HTTP status code: " + std::to_string(status);
        if (!range_.empty() && status != kHttpPartialContent)
            return "Server did not return 206 Partial Content for a range request.";
        if (!range_.empty() && !ValidatorsAgree(request_.etag, headers_.Value("etag")))
            return "Remote file changed during the download.";
        if (!range_.empty() && (!CarriesTheRangeAskedFor() || (overran_ && request_.segment.Length() >= 0)))
            return "Server returned other bytes than the range asked for.";
        return {};
    }

    /// The server sent more than the range.
    bool Overran() const { return overran_; }
    /// The server sent more than the whole download may have.
    bool OverranTheAllowance() const { return overran_ && request_.segment.Length() < 0; }
    /// The reply names one range, the one asked for, of a file of the planned size, and is as long as that range. A
    /// range without an end asks for the rest of the file.
    bool CarriesTheRangeAskedFor() const {
        const std::optional<ContentRange> range = headers_.OnlyContentRange();
        if (!range)
            return false;
        const DownloadSegment& segment = request_.segment;
        const std::int64_t last = segment.end >= 0 ? segment.end : range->total >= 0 ? range->total - 1 : range->last;
        const std::int64_t length = headers_.ContentLength();
        return range->first == segment.begin + segment.downloaded && range->last == last &&
               (request_.total_bytes < 0 || range->total == request_.total_bytes) &&
               (length < 0 || length == range->Length());
    }

private:
    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* context) {
        static_cast<Transfer*>(context)->headers_.CollectHeader({data, size});
        return size;
    }

    /// Bytes past the end of the range are never written: the transfer stops at the first of them.
    static std::size_t WritePartData(char* data, std::size_t, std::size_t size, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        if (self.written_bytes_ == 0 && !self.Objection().empty())
            return 0;
        const std::int64_t kept = std::min(static_cast<std::int64_t>(size), self.BytesStillWanted());
        self.overran_ = kept < static_cast<std::int64_t>(size);
        self.written_bytes_ += kept;
        const bool written = self.part_.write(data, static_cast<std::streamsize>(kept)).good();
        return written && !self.overran_ ? size : 0;
    }

    std::int64_t BytesStillWanted() const {
        const DownloadSegment& segment = request_.segment;
        const std::int64_t received = segment.downloaded + written_bytes_;
        if (segment.Length() >= 0)
            return segment.Length() - received;
        if (request_.max_file_bytes >= 0)
            return std::max<std::int64_t>(request_.max_file_bytes - segment.begin - received, 0);
        return std::numeric_limits<std::int64_t>::max();
    }

    static int OnTransferProgress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        auto& self = *static_cast<Transfer*>(context);
        const SegmentTransferRequest& request = self.request_;
        if (request.stop.cancel_requested || request.stop.pause_requested)
            return 1;
        try {
            if (request.on_bytes)
                request.on_bytes(request.segment.downloaded + self.written_bytes_);
            return 0;
        } catch (...) { // It must not unwind through libcurl.
            self.callback_exception_ = std::current_exception();
            return 1;
        }
    }

    const SegmentTransferRequest& request_;
    CURL* handle_;
    std::ofstream& part_;
    std::string range_;
    ResponseHeaders headers_;
    std::int64_t written_bytes_ = 0;
    bool overran_ = false;
    std::exception_ptr callback_exception_;
};

constexpr const char* kOversize = "Part file is larger than expected. The server may have ignored the range request.";

std::string SizeError(const DownloadSegment& segment, std::int64_t size) {
    const std::int64_t expected = segment.Length();
    if (size < 0)
        return "Failed to read part file size: " + segment.part_path.string();
    if (expected < 0 || size == expected)
        return {};
    if (size > expected)
        return kOversize;
    return "Part download is incomplete. Expected bytes: " + std::to_string(expected) +
           ", actual bytes: " + std::to_string(size);
}

bool OpenPart(const DownloadSegment& segment, std::ofstream& part, std::string& error) {
    if (!createDirectories(segment.part_path.parent_path(), error))
        return false;
    part.open(segment.part_path, std::ios::binary | (segment.downloaded > 0 ? std::ios::app : std::ios::trunc));
    return part.is_open() || failOnPath(error, "Failed to open part file: ", segment.part_path);
}

SegmentTransferResult TransferRest(const SegmentTransferRequest& request) {
    const DownloadSegment& segment = request.segment;
    if (segment.IsFinished())
        return {.ok = true, .already_complete = true, .bytes = segment.downloaded};

    SegmentTransferResult result{.bytes = segment.downloaded};
    const CurlEasyHandle handle = OpenRequest(request.options, result.error);
    std::ofstream part;
    if (!handle || !OpenPart(segment, part, result.error))
        return result;

    Transfer transfer(request, handle.get(), part);
    const CURLcode code = transfer.Perform();
    part.close();
    result.http_status = HttpStatus(handle.get());

    const std::string objection = transfer.Objection();
    const bool body_refused = code == CURLE_WRITE_ERROR && (!objection.empty() || transfer.Overran());
    if (!part) {
        result.error = "Failed while writing part file.";
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        result.stop_reason = request.stop.cancel_requested ? StopReason::Canceled : StopReason::Paused;
    } else if (code != CURLE_OK && !body_refused) {
        result.error = curl_easy_strerror(code);
    } else if (!objection.empty()) {
        // A reply that ran past its range may have been taken in part before it did: none of it is kept.
        std::error_code ignored;
        std::filesystem::resize_file(segment.part_path, static_cast<std::uintmax_t>(segment.downloaded), ignored);
        result.error = objection;
    } else if (transfer.OverranTheAllowance()) {
        result.over_allowance = true;
        result.error = "The server sent more than the " + std::to_string(request.max_file_bytes) +
                       " bytes allowed for this download.";
    } else {
        result.bytes = queryFileSize(segment.part_path);
        result.error = SizeError(segment, result.bytes);
        result.ok = result.error.empty();
    }
    return result;
}

} // namespace

SegmentTransferResult TransferSegment(const SegmentTransferRequest& request) {
    SegmentTransferResult result = TransferRest(request);
    const bool continued_open_end = request.segment.end < 0 && request.segment.downloaded > 0;
    if (!continued_open_end || result.http_status != kHttpRangeNotSatisfiable)
        return result;

    // Nothing lies beyond the part. With no size to tell whether it is the whole file, it is fetched again.
    SegmentTransferRequest afresh = request;
    afresh.segment.downloaded = 0;
    return TransferRest(afresh);
}

} // namespace curl_downloader
