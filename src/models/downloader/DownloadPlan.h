#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace curl_downloader {

struct DownloadOptions;
struct ProbeResult;

struct DownloadSegment {
    std::uint64_t index = 0;
    std::int64_t begin = 0;
    std::int64_t end = -1; ///< Inclusive; -1 is an open end.
    std::int64_t downloaded = 0;
    std::filesystem::path part_path;

    /// -1 when it is undetermined.
    std::int64_t Length() const;
    /// Never true of a segment whose length is undetermined.
    bool IsFinished() const;
    /// Takes `downloaded` from the part file. One that is too long cannot be trusted and counts as empty.
    void MeasurePart();

    bool operator==(const DownloadSegment&) const = default;
};

/// How a remote file is cut into segments, and how far each has come.
struct DownloadPlan {
    std::string task_id;
    std::string url;
    std::filesystem::path output_path;
    std::filesystem::path temp_root;
    std::string etag;
    std::string last_modified;
    std::int64_t total_bytes = -1;
    bool supports_range_requests = false;
    std::vector<DownloadSegment> segments;

    bool operator==(const DownloadPlan&) const = default;
};

/// Equal shares of the file, or one open-ended segment when its size is unknown or the server gives no ranges.
DownloadPlan CreatePlan(const DownloadOptions& options, const ProbeResult& remote);

struct PreparedPlan {
    bool ok = false;
    DownloadPlan plan;
    std::string message; ///< Where the plan came from, or the error.
};

/// Continues the saved plan if it still describes the remote file; otherwise discards it together with its parts.
PreparedPlan LoadOrCreatePlan(const DownloadOptions& options, const ProbeResult& remote);

} // namespace curl_downloader
