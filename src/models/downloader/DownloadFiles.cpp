#include "models/downloader/DownloadFiles.h"

#include "platform/PackageRecords.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>

namespace curl_downloader {
namespace fs = std::filesystem;
namespace {

constexpr std::streamsize kMergeBufferBytes = 1 << 20;

bool isPresent(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

bool removeParentIfEmpty(const fs::path& parent, std::string& error) {
    std::error_code code;
    const bool exists = fs::exists(parent, code);
    if (code)
        return failOnPath(error, "Failed to inspect temp root parent directory: ", parent, code);
    const bool empty = exists && fs::is_empty(parent, code);
    if (code)
        return failOnPath(error, "Failed to check whether temp root parent directory is empty: ", parent, code);
    if (empty)
        fs::remove(parent, code);
    return !code || failOnPath(error, "Failed to remove temp root parent directory: ", parent, code);
}

} // namespace

std::string fnv1a64Hex(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char byte : bytes)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
    std::array<char, 16> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), hash, 16).ptr};
}

std::string makeTaskId(const std::string& url, const fs::path& output_path) {
    std::string path = output_path.string();
    std::ranges::replace(path, '\\', '/');
    return fnv1a64Hex(url + "|" + path);
}

fs::path resolveTempRoot(const fs::path& temp_directory, const fs::path& output_path, const std::string& task_id) {
    return temp_directory.empty()
               ? containingFolder(output_path) / (std::string(platform::kResumeStatePrefix) + task_id)
               : temp_directory / task_id;
}

fs::path segmentPartPath(const fs::path& temp_root, std::uint64_t index) {
    return temp_root / ("segment_" + std::to_string(index) + ".part");
}

fs::path stateFilePath(const fs::path& temp_root) {
    return temp_root / "task.state";
}

fs::path containingFolder(const fs::path& path) {
    std::error_code ignored;
    return path.has_parent_path() ? path.parent_path() : fs::current_path(ignored);
}

std::int64_t queryFileSize(const fs::path& path) {
    std::error_code code;
    const std::uintmax_t size = fs::file_size(path, code);
    return code ? -1 : static_cast<std::int64_t>(size);
}

bool createDirectories(const fs::path& folder, std::string& error) {
    std::error_code code;
    if (!folder.empty())
        fs::create_directories(folder, code);
    return !code || failOnPath(error, "Failed to create directory: ", folder, code);
}

bool clearDirectoryContents(const fs::path& folder, std::string& error) {
    std::error_code code;
    const fs::file_status status = fs::status(folder, code);
    if (status.type() == fs::file_type::not_found)
        return true;
    if (code)
        return failOnPath(error, "Failed to inspect directory: ", folder, code);
    if (!fs::is_directory(status))
        return failOnPath(error, "Path is not a directory: ", folder);

    for (fs::directory_iterator entry(folder, code), end; !code && entry != end; entry.increment(code)) {
        fs::remove_all(entry->path(), code);
        if (code)
            return failOnPath(error, "Failed to remove directory entry: ", entry->path(), code);
    }
    return !code || failOnPath(error, "Failed to enumerate directory: ", folder, code);
}

bool removeDirectoryTree(const fs::path& folder, std::string& error) {
    std::error_code code;
    if (isPresent(folder))
        fs::remove_all(folder, code);
    return !code || failOnPath(error, "Failed to remove directory: ", folder, code);
}

bool removeFileIfPresent(const fs::path& file, std::string& error) {
    std::error_code code;
    if (isPresent(file))
        fs::remove(file, code);
    return !code || failOnPath(error, "Failed to remove file: ", file, code);
}

bool removeTempRoot(const fs::path& temp_root, bool remove_empty_parent, std::string& error) {
    if (!removeDirectoryTree(temp_root, error))
        return false;
    const fs::path parent = temp_root.parent_path();
    return !remove_empty_parent || parent.filename() != ".curl_downloader" || removeParentIfEmpty(parent, error);
}

void removeOtherResumeStates(const fs::path& folder, const std::string& kept_task_id) {
    constexpr std::size_t kMostDigits = 16;
    std::error_code code;
    for (fs::directory_iterator entry(folder, code), end; !code && entry != end; entry.increment(code)) {
        const std::string file_name = entry->path().filename().string();
        if (!file_name.starts_with(platform::kResumeStatePrefix))
            continue;
        const std::string_view name = std::string_view(file_name).substr(platform::kResumeStatePrefix.size());
        std::error_code ignored;
        const bool is_task_id = !name.empty() && name.size() <= kMostDigits &&
                                name.find_first_not_of("0123456789abcdef") == std::string_view::npos;
        if (is_task_id && name != kept_task_id && entry->is_directory(ignored) && !entry->is_symlink(ignored))
            fs::remove_all(entry->path(), ignored);
    }
}

bool mergePartFiles(const std::vector<fs::path>& parts, const fs::path& output_path, std::string& error) {
    if (!createDirectories(output_path.parent_path(), error))
        return false;
    std::ofstream output(output_path, std::ios::binary | std::ios::trunc);
    if (!output)
        return failOnPath(error, "Failed to create output file: ", output_path);

    std::vector<char> buffer(kMergeBufferBytes);
    for (const fs::path& part : parts) {
        std::ifstream input(part, std::ios::binary);
        if (!input)
            return failOnPath(error, "Failed to open part file: ", part);
        while (input.read(buffer.data(), kMergeBufferBytes).gcount() > 0)
            output.write(buffer.data(), input.gcount());
        if (!input.eof())
            return failOnPath(error, "Failed to read part file: ", part);
    }
    output.close();
    return output.good() || failOnPath(error, "Failed to write output file: ", output_path);
}

bool failOnPath(std::string& error, std::string_view text, const fs::path& path, std::error_code reason) {
    error = std::string(text) + path.string();
    if (reason)
        error += ", reason: " + reason.message();
    return false;
}

} // namespace curl_downloader
