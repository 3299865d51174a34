#pragma once

#include <cstdint>
#include <string>

/// The texts of a task's informational events.
namespace curl_downloader {

struct DownloadOptions;
struct DownloadPlan;
struct ProbeResult;

/// "unknown", "1023B", "1536B (1.50 KB)".
std::string FormatByteCount(std::int64_t bytes);

std::string DescribePlan(const DownloadPlan& plan, const ProbeResult& remote, const DownloadOptions& options,
                         bool extract_zip);
std::string DescribeSegments(const DownloadPlan& plan);
std::string DescribeStart(const DownloadPlan& plan);

} // namespace curl_downloader
