#include "models/downloader/ExtractionJournal.h"

#include "models/downloader/DownloadFiles.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <random>

namespace curl_downloader {
namespace fs = std::filesystem;
namespace {

bool isPresent(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

bool isWithin(const fs::path& path, const fs::path& folder) {
    return std::ranges::mismatch(folder, path).in1 == folder.end();
}

/// The outermost of the folders that creating this one would add; empty when it exists.
fs::path outermostMissing(const fs::path& folder) {
    fs::path outermost;
    for (fs::path place = folder; !place.empty() && !isPresent(place); place = place.parent_path()) {
        outermost = place;
        if (place == place.parent_path())
            break;
    }
    return outermost;
}

/// Random, so that no entry of an archive can be made to bear it.
std::string randomSuffix() {
    std::random_device source;
    const std::uint64_t bits = (std::uint64_t{source()} << 32) | source();
    std::array<char, 16> digits{};
    return ".replaced-" +
           std::string(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), bits, 16).ptr);
}

} // namespace

ExtractionJournal::~ExtractionJournal() {
    if (!committed_)
        Undo();
}

bool ExtractionJournal::CreateFolders(const fs::path& folder, std::string& error) {
    const fs::path outermost = outermostMissing(folder);
    const bool created = createDirectories(folder, error);
    if (!outermost.empty() && !IsNew(outermost) && isPresent(outermost))
        new_folders_.push_back(outermost);
    return created;
}

bool ExtractionJournal::MakeWayForFile(const fs::path& file, std::string& error) {
    std::error_code code;
    const fs::file_status status = fs::symlink_status(file, code);
    if (IsNew(file) || fs::is_directory(status))
        return true;
    if (!fs::exists(status)) {
        new_files_.insert(file);
        return true;
    }

    if (aside_suffix_.empty())
        aside_suffix_ = randomSuffix();
    const fs::path aside = file.parent_path() / ("." + file.filename().string() + aside_suffix_);
    fs::rename(file, aside, code);
    if (code)
        return failOnPath(error, "Failed to create extracted file: ", file, code);
    set_aside_.emplace_back(file, aside);
    new_files_.insert(file);
    return true;
}

void ExtractionJournal::Commit() {
    committed_ = true;
    std::error_code ignored;
    for (const auto& [place, aside] : set_aside_)
        fs::remove(aside, ignored);
}

bool ExtractionJournal::IsNew(const fs::path& path) const {
    return new_files_.contains(path) ||
           std::ranges::any_of(new_folders_, [&](const fs::path& folder) { return isWithin(path, folder); });
}

void ExtractionJournal::Undo() {
    std::error_code ignored;
    for (const fs::path& file : new_files_)
        fs::remove(file, ignored);
    for (const fs::path& folder : new_folders_)
        fs::remove_all(folder, ignored);
    for (const auto& [place, aside] : set_aside_)
        fs::rename(aside, place, ignored);
}

} // namespace curl_downloader
