#include "models/downloader/DownloadOptions.h"

namespace curl_downloader {
namespace {

/// A connection that died without a word, as when a laptop changes its network, fails rather than waits for ever.
constexpr std::int32_t kStallBytesPerSecond = 1;
constexpr std::int32_t kStallSeconds = 60;

struct Parallelism {
    std::uint64_t connections;
    std::int64_t split_mib;
};

Parallelism ParallelismFor(unsigned hardware_threads) {
    if (hardware_threads <= 4)
        return {4, 16};
    if (hardware_threads <= 8)
        return {6, 12};
    return {8, 8};
}

} // namespace

DownloadOptions BuildDownloadOptions(const std::string& url, const std::string& output_path, bool auto_extract_zip,
                                     unsigned hardware_threads) {
    const Parallelism parallelism = ParallelismFor(hardware_threads);
    DownloadOptions options;
    options.url = url;
    options.output_path = output_path;
    options.max_connections = parallelism.connections;
    options.min_split_size = parallelism.split_mib << 20;
    options.low_speed_limit = kStallBytesPerSecond;
    options.low_speed_time_seconds = kStallSeconds;
    options.auto_extract_zip = auto_extract_zip;
    options.delete_temp_on_cancel = false;
    return options;
}

} // namespace curl_downloader
