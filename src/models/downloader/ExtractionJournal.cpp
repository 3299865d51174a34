#include "models/downloader/ExtractionJournal.h"

#include "models/downloader/DownloadFiles.h"
#include "models/downloader/ZipArchive.h"
#include "platform/PackageRecords.h"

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

constexpr std::string_view kPlacesName = "places";
constexpr std::size_t kAsideDigits = 16;
constexpr int kAsideAttempts = 4;

/// Random, so that no entry of an archive can be made to bear it.
std::string asideFolderName() {
    std::random_device source;
    const std::uint64_t bits = (std::uint64_t{source()} << 32) | source();
    std::array<char, kAsideDigits> digits{};
    const std::string_view hex(digits.data(), std::to_chars(digits.begin(), digits.end(), bits, 16).ptr);
    return std::string(platform::kUnpackAsidePrefix) + std::string(kAsideDigits - hex.size(), '0') + std::string(hex);
}

bool isAsideFolderName(std::string_view name) {
    if (!name.starts_with(platform::kUnpackAsidePrefix))
        return false;
    name.remove_prefix(platform::kUnpackAsidePrefix.size());
    return name.size() == kAsideDigits && name.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::vector<fs::path> asideFoldersIn(const fs::path& destination) {
    std::vector<fs::path> folders;
    std::error_code error;
    for (fs::directory_iterator entry(destination, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (isAsideFolderName(entry->path().filename().string()) && entry->is_directory(ignored) &&
            !entry->is_symlink(ignored))
            folders.push_back(entry->path());
    }
    return folders;
}

/// The places that an aside folder records, in the order in which their files were set aside.
std::vector<std::string> recordedPlaces(const fs::path& aside_folder) {
    std::vector<std::string> places;
    std::ifstream record(aside_folder / kPlacesName, std::ios::binary);
    for (std::string place; std::getline(record, place, '\0');)
        places.push_back(place);
    return places;
}

/// Moves what was set aside back to its place, over what a killed extraction left there. An extraction that finished
/// had removed the record first.
bool restoreAsideFolder(const fs::path& destination, const fs::path& aside_folder) {
    bool restored = true;
    const std::vector<std::string> places = recordedPlaces(aside_folder);
    for (std::size_t index = 0; index < places.size(); ++index) {
        const fs::path aside = aside_folder / std::to_string(index);
        const fs::path place = sanitizeZipEntryPath(places[index]);
        if (!isPresent(aside) || place.empty())
            continue;
        std::error_code error;
        fs::rename(aside, destination / place, error);
        restored = restored && !error;
    }
    std::error_code ignored;
    if (restored)
        fs::remove_all(aside_folder, ignored);
    return restored;
}

} // namespace

bool restoreInterruptedExtractions(const fs::path& destination) {
    bool restored = true;
    for (const fs::path& folder : asideFoldersIn(destination))
        restored = restoreAsideFolder(destination, folder) && restored;
    return restored;
}

ExtractionJournal::ExtractionJournal(const fs::path& destination) : destination_(destination) {
    restoreInterruptedExtractions(destination);
}

ExtractionJournal::~ExtractionJournal() {
    if (!committed_)
        Undo();
}

bool ExtractionJournal::MakeAsideFolder(std::error_code& error) {
    for (int attempt = 0; aside_folder_.empty() && attempt < kAsideAttempts; ++attempt) {
        const fs::path folder = destination_ / asideFolderName();
        if (fs::create_directory(folder, error))
            aside_folder_ = folder;
        else if (error)
            return false;
    }
    if (aside_folder_.empty()) {
        error = std::make_error_code(std::errc::file_exists);
        return false;
    }
    fs::permissions(aside_folder_, fs::perms::owner_all, error);
    if (!error)
        places_.open(aside_folder_ / kPlacesName, std::ios::binary | std::ios::trunc);
    if (!error && !places_)
        error = std::make_error_code(std::errc::io_error);
    return !error;
}

bool ExtractionJournal::RecordPlace(const fs::path& file) {
    const std::string place = file.lexically_relative(destination_).string();
    places_.write(place.c_str(), static_cast<std::streamsize>(place.size() + 1));
    return places_.flush().good();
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

    if (aside_folder_.empty() && !MakeAsideFolder(code))
        return failOnPath(error, "Failed to create extracted file: ", file, code);
    const fs::path aside = aside_folder_ / std::to_string(set_aside_.size());
    if (!RecordPlace(file))
        return failOnPath(error, "Failed to create extracted file: ", file, std::make_error_code(std::errc::io_error));
    fs::rename(file, aside, code);
    if (code)
        return failOnPath(error, "Failed to create extracted file: ", file, code);
    set_aside_.emplace_back(file, aside);
    new_files_.insert(file);
    return true;
}

void ExtractionJournal::Commit() {
    committed_ = true;
    RemoveAsideFolder();
}

void ExtractionJournal::RemoveAsideFolder() {
    if (aside_folder_.empty())
        return;
    // Without its record, what a kill in the middle of this leaves is no longer put back over the new files.
    places_.close();
    std::error_code ignored;
    fs::remove(aside_folder_ / kPlacesName, ignored);
    fs::remove_all(aside_folder_, ignored);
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
    bool restored = true;
    for (const auto& [place, aside] : set_aside_) {
        std::error_code error;
        fs::rename(aside, place, error);
        restored = restored && !error;
    }
    if (restored)
        RemoveAsideFolder(); // Otherwise the next extraction, or the install check, puts the rest back.
}

} // namespace curl_downloader
