#include "models/downloader/DownloadPlan.h"

#include "models/downloader/DownloadFiles.h"
#include "models/downloader/DownloadOptions.h"
#include "models/downloader/RemoteProbe.h"
#include "models/downloader/ResponseHeaders.h"
#include "models/downloader/StateFile.h"

#include <algorithm>
#include <limits>

namespace curl_downloader {
namespace {

std::int64_t SegmentCount(const DownloadOptions& options, std::int64_t total_bytes) {
    const std::uint64_t wanted = (total_bytes - 1) / std::max<std::int64_t>(options.min_split_size, 1) + 1;
    return static_cast<std::int64_t>(std::clamp<std::uint64_t>(options.max_connections, 1, wanted));
}

/// The paths in a state file are not followed: the parts are where this task would have put them.
void LocateParts(DownloadPlan& plan, const std::filesystem::path& temp_root) {
    plan.temp_root = temp_root;
    std::ranges::sort(plan.segments, {}, &DownloadSegment::index);
    for (std::size_t position = 0; position < plan.segments.size(); ++position) {
        plan.segments[position].part_path = segmentPartPath(temp_root, position);
        plan.segments[position].MeasurePart();
    }
}

bool NeedsRanges(const DownloadSegment& segment) {
    return segment.downloaded > 0 || segment.end >= 0;
}

/// The parts are joined in order, so a gap or an overlap between segments would end as a corrupt file.
bool CoversFile(const std::vector<DownloadSegment>& segments, std::int64_t total_bytes) {
    std::int64_t covered = 0;
    for (const DownloadSegment& segment : segments) {
        if (segment.begin == 0 && segment.end < 0)
            return segments.size() == 1;
        if (segment.begin != covered || segment.Length() < 0)
            return false;
        covered = segment.end + 1;
    }
    return covered > 0 && (covered == total_bytes || total_bytes < 0);
}

bool IsCompatible(const DownloadPlan& saved, const DownloadPlan& fresh) {
    const bool same_task =
        saved.task_id == fresh.task_id && saved.url == fresh.url && saved.output_path == fresh.output_path;
    const bool same_size = saved.total_bytes < 0 || fresh.total_bytes < 0 || saved.total_bytes == fresh.total_bytes;
    // A validator stored as absent matches only a server that sends none of that kind: anything would pass for the
    // file that was stored otherwise, parts planted by someone else included.
    const bool same_version = saved.etag == fresh.etag && saved.last_modified == fresh.last_modified;
    const bool can_be_fetched = fresh.supports_range_requests || std::ranges::none_of(saved.segments, NeedsRanges);
    return same_task && same_size && same_version && can_be_fetched && CoversFile(saved.segments, fresh.total_bytes);
}

PreparedPlan Save(DownloadPlan plan, std::string message) {
    const bool ok = WriteStateFile(stateFilePath(plan.temp_root), plan, message);
    return {ok, std::move(plan), std::move(message)};
}

PreparedPlan Rebuild(const DownloadOptions& options, DownloadPlan plan, std::string message) {
    std::string error;
    if (!removeTempRoot(plan.temp_root, options.temp_directory.empty(), error))
        return {.message = error};
    return Save(std::move(plan), std::move(message));
}

} // namespace

std::int64_t DownloadSegment::Length() const {
    const bool determined = begin >= 0 && end >= begin && end < std::numeric_limits<std::int64_t>::max();
    return determined ? end - begin + 1 : -1;
}

bool DownloadSegment::IsFinished() const {
    return Length() >= 0 && downloaded >= Length();
}

void DownloadSegment::MeasurePart() {
    const std::int64_t size = queryFileSize(part_path);
    const bool oversize = Length() >= 0 && size > Length();
    downloaded = size < 0 || oversize ? 0 : size;
}

DownloadPlan CreatePlan(const DownloadOptions& options, const ProbeResult& remote) {
    const std::string task_id = makeTaskId(options.url, options.output_path);
    DownloadPlan plan{.task_id = task_id,
                      .url = options.url,
                      .output_path = options.output_path,
                      .temp_root = resolveTempRoot(options.temp_directory, options.output_path, task_id),
                      .etag = remote.etag,
                      .last_modified = remote.last_modified,
                      .total_bytes = remote.total_bytes,
                      .supports_range_requests = remote.supports_range_requests};
    const auto append = [&plan](std::int64_t begin, std::int64_t end) {
        const std::uint64_t index = plan.segments.size();
        plan.segments.push_back({index, begin, end, 0, segmentPartPath(plan.temp_root, index)});
    };

    if (plan.total_bytes <= 0 || !plan.supports_range_requests) {
        append(0, -1);
        return plan;
    }
    const std::int64_t count = SegmentCount(options, plan.total_bytes);
    for (std::int64_t i = 0, begin = 0; i < count; ++i) {
        const std::int64_t length = plan.total_bytes / count + (i < plan.total_bytes % count ? 1 : 0);
        append(begin, begin + length - 1);
        begin += length;
    }
    return plan;
}

PreparedPlan LoadOrCreatePlan(const DownloadOptions& options, const ProbeResult& remote) {
    const DownloadPlan fresh = CreatePlan(options, remote);
    DownloadPlan saved;
    std::string ignored_error;
    const StateFileReadStatus status = ReadStateFile(stateFilePath(fresh.temp_root), saved, ignored_error);
    if (status == StateFileReadStatus::Failed)
        return Rebuild(options, fresh, "Existing state file is corrupted. Rebuilt the download plan.");

    if (status == StateFileReadStatus::Loaded) {
        LocateParts(saved, fresh.temp_root);
        if (!IsCompatible(saved, fresh))
            return Rebuild(options, fresh, "Existing resume state is incompatible. Rebuilt the download plan.");
        if (options.resume)
            return Save(std::move(saved), "Loaded resume state and continued unfinished segments.");
    }
    return Rebuild(options, fresh, "Created a new segmented download plan.");
}

} // namespace curl_downloader
