#pragma once

#include "models/downloader/DownloadEvents.h"

#include <filesystem>
#include <thread>
#include <vector>

namespace curl_downloader {

/// What every request of a task is made from. A limit of 0 or less is off.
struct RequestOptions {
    std::string url;
    std::int32_t connect_timeout_seconds = 15;
    std::int32_t timeout_seconds = 0;
    std::int32_t low_speed_limit = 0; ///< Bytes a second; a request that is slower for `low_speed_time_seconds` fails.
    std::int32_t low_speed_time_seconds = 0;
    bool verify_peer = true;
    bool verify_host = true;
    bool follow_redirects = true;
    std::string user_agent = "vivuz_ezavedizid_download_manager/1.0";
    std::vector<std::string> headers; ///< Whole lines; for segments only.
};

struct DownloadOptions : RequestOptions {
    std::filesystem::path output_path;
    std::filesystem::path temp_directory; ///< Empty: beside the output.
    std::uint64_t max_connections = 4;
    std::int64_t min_split_size = 4 << 20; ///< Bytes; a new plan has a segment for each, up to `max_connections`.
    bool resume = true;
    bool auto_extract_zip = true;         ///< Unpack an archive into its folder, then delete it.
    std::int64_t max_download_bytes = -1; ///< A file that is larger fails, as do the parts of one; -1: no limit.
    std::int64_t max_unpacked_bytes = -1; ///< An archive that declares more in all is not unpacked; -1: no limit.
    bool overwrite_existing = false;      ///< Download even when the output already has the remote size.
    bool delete_temp_on_cancel = true;
    UnpackedCheck unpacked_check; ///< Empty: whatever an archive unpacks is kept. A refusal fails in its own words.
    ProgressCallback progress_callback;
    EventCallback event_callback;
};

/// The manager's options: fewer but larger segments on fewer cores, a request that moves no byte for a minute fails,
/// and a canceled task can be continued.
DownloadOptions BuildDownloadOptions(const std::string& url, const std::string& output_path, bool auto_extract_zip,
                                     unsigned hardware_threads = std::thread::hardware_concurrency());

} // namespace curl_downloader
