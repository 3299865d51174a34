#include "models/downloader/PlanMessages.h"

#include "models/downloader/DownloadOptions.h"
#include "models/downloader/DownloadPlan.h"
#include "models/downloader/RemoteProbe.h"

#include <algorithm>
#include <array>
#include <iomanip>
#include <sstream>

namespace curl_downloader {
namespace {

const char* YesOrNo(bool value) {
    return value ? "yes" : "no";
}

std::size_t FinishedCount(const DownloadPlan& plan) {
    return std::ranges::count_if(plan.segments, &DownloadSegment::IsFinished);
}

std::size_t PendingCount(const DownloadPlan& plan) {
    return plan.segments.size() - FinishedCount(plan);
}

} // namespace

std::string FormatByteCount(std::int64_t bytes) {
    if (bytes < 0)
        return "unknown";
    constexpr std::array kUnits{"KB", "MB", "GB", "TB"};
    auto scaled = static_cast<double>(bytes);
    std::size_t divisions = 0;
    for (; scaled >= 1024 && divisions < kUnits.size(); ++divisions)
        scaled /= 1024;

    std::ostringstream text;
    text << bytes << 'B';
    if (divisions > 0)
        text << " (" << std::fixed << std::setprecision(2) << scaled << ' ' << kUnits[divisions - 1] << ')';
    return text.str();
}

std::string DescribePlan(const DownloadPlan& plan, const ProbeResult& remote, const DownloadOptions& options,
                         bool extract_zip) {
    std::ostringstream text;
    text << "total_bytes=" << FormatByteCount(remote.total_bytes)
         << ", range_supported=" << YesOrNo(remote.supports_range_requests)
         << ", max_connections=" << options.max_connections << ", pending_threads=" << PendingCount(plan)
         << ", total_segments=" << plan.segments.size()
         << ", min_split_size=" << FormatByteCount(options.min_split_size)
         << ", auto_extract_zip=" << YesOrNo(extract_zip);
    return text.str();
}

std::string DescribeSegments(const DownloadPlan& plan) {
    std::ostringstream text;
    text << "Segment plan:";
    for (const DownloadSegment& segment : plan.segments) {
        text << " #" << segment.index << '[' << segment.begin << '-'
             << (segment.end < 0 ? "end" : std::to_string(segment.end))
             << ", size=" << FormatByteCount(segment.Length()) << ", downloaded=" << FormatByteCount(segment.downloaded)
             << ']';
    }
    return text.str();
}

std::string DescribeStart(const DownloadPlan& plan) {
    std::ostringstream text;
    text << "Download started. worker_threads=" << PendingCount(plan) << ", total_segments=" << plan.segments.size()
         << ", already_finished_segments=" << FinishedCount(plan)
         << ", total_bytes=" << FormatByteCount(plan.total_bytes);
    return text.str();
}

} // namespace curl_downloader
