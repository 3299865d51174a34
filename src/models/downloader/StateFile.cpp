#include "models/downloader/StateFile.h"

#include "models/downloader/DownloadFiles.h"

#include <fstream>
#include <iomanip>
#include <sstream>

namespace curl_downloader {
namespace fs = std::filesystem;
namespace {

constexpr int kVersion = 1;

void Write(std::ostream& out, const DownloadPlan& plan) {
    out << "version " << kVersion << '\n'
        << "task_id " << std::quoted(plan.task_id) << '\n'
        << "url " << std::quoted(plan.url) << '\n'
        << "output_path " << std::quoted(plan.output_path.generic_string()) << '\n'
        << "temp_root " << std::quoted(plan.temp_root.generic_string()) << '\n'
        << "etag " << std::quoted(plan.etag) << '\n'
        << "last_modified " << std::quoted(plan.last_modified) << '\n'
        << "total_bytes " << plan.total_bytes << '\n'
        << "supports_range_requests " << (plan.supports_range_requests ? 1 : 0) << '\n';
    for (const DownloadSegment& segment : plan.segments) {
        out << "segment " << segment.index << ' ' << segment.begin << ' ' << segment.end << ' ' << segment.downloaded
            << ' ' << std::quoted(segment.part_path.generic_string()) << '\n';
    }
}

void ReadPath(std::istream& line, fs::path& path) {
    std::string text = path.string();
    line >> std::quoted(text);
    path = text;
}

void ReadFlag(std::istream& line, bool& flag) {
    if (int number = 0; line >> number)
        flag = number != 0;
}

void ReadSegment(std::istream& line, DownloadSegment& segment) {
    line >> segment.index >> segment.begin >> segment.end >> segment.downloaded;
    ReadPath(line, segment.part_path);
}

/// False when a value is there but does not parse.
bool ReadLine(const std::string& text, int& version, DownloadPlan& plan) {
    std::istringstream line(text);
    std::string keyword;
    line >> keyword;
    if (keyword == "version")
        line >> version;
    else if (keyword == "task_id")
        line >> std::quoted(plan.task_id);
    else if (keyword == "url")
        line >> std::quoted(plan.url);
    else if (keyword == "output_path")
        ReadPath(line, plan.output_path);
    else if (keyword == "temp_root")
        ReadPath(line, plan.temp_root);
    else if (keyword == "etag")
        line >> std::quoted(plan.etag);
    else if (keyword == "last_modified")
        line >> std::quoted(plan.last_modified);
    else if (keyword == "total_bytes")
        line >> plan.total_bytes;
    else if (keyword == "supports_range_requests")
        ReadFlag(line, plan.supports_range_requests);
    else if (keyword == "segment")
        ReadSegment(line, plan.segments.emplace_back());
    return !line.fail() || line.eof();
}

bool Read(const fs::path& path, DownloadPlan& plan, std::string& error) {
    std::ifstream file(path);
    if (!file)
        return failOnPath(error, "Failed to open state file: ", path);
    int version = 0;
    for (std::string line; std::getline(file, line);) {
        if (!ReadLine(line, version, plan))
            return failOnPath(error, "State file format is invalid: ", path);
    }
    if (!file.eof())
        return failOnPath(error, "Failed to read state file: ", path);

    if (version != kVersion) {
        error = "State file version is incompatible.";
        return false;
    }
    if (plan.task_id.empty() || plan.url.empty() || plan.output_path.empty() || plan.temp_root.empty()) {
        error = "State file is missing required fields.";
        return false;
    }
    return true;
}

} // namespace

fs::path StateFileTempPath(const fs::path& path) {
    return fs::path(path) += ".tmp";
}

bool WriteStateFile(const fs::path& path, const DownloadPlan& plan, std::string& error) {
    if (!createDirectories(path.parent_path(), error))
        return false;
    const fs::path temp_path = StateFileTempPath(path);
    std::ofstream file(temp_path, std::ios::trunc);
    if (!file)
        return failOnPath(error, "Failed to write state file: ", temp_path);
    Write(file, plan);
    file.close();
    if (!file)
        return failOnPath(error, "Failed to flush state file: ", temp_path);

    std::error_code code;
    fs::rename(temp_path, path, code);
    return !code || failOnPath(error, "Failed to replace state file: ", path, code);
}

StateFileReadStatus ReadStateFile(const fs::path& path, DownloadPlan& plan, std::string& error) {
    plan = {};
    if (std::error_code code; !fs::exists(path, code) && !code)
        return StateFileReadStatus::Missing;
    return Read(path, plan, error) ? StateFileReadStatus::Loaded : StateFileReadStatus::Failed;
}

} // namespace curl_downloader
