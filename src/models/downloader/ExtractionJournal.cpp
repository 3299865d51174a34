#include "models/downloader/ExtractionJournal.h"

#include "models/downloader/DownloadFiles.h"
#include "models/downloader/ZipArchive.h"
#include "platform/PackageRecords.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <random>
#include <utility>
#include <vector>

namespace curl_downloader {
namespace fs = std::filesystem;
namespace {

bool isPresent(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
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

constexpr std::string_view kJournalName = "journal";
constexpr std::string_view kNextJournalName = "journal.next";
/// The record of an earlier version, which set aside single files by their path and recorded nothing new.
constexpr std::string_view kPlacesName = "places";
constexpr char kSetAside = 'A';
constexpr char kMade = 'N';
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

std::string packageName(const fs::path& destination) {
    return (destination / "").parent_path().filename().string();
}

/// A name that a journal may hold: one element at the top of the destination that is none of the program's records.
bool isEntryName(const std::string& name, const fs::path& destination) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           !platform::IsPackageRecordName(name, packageName(destination));
}

/// A record that a kill or a full disk cut short has no NUL yet, and nothing was done after it.
std::vector<std::string> recordsIn(const fs::path& file) {
    std::vector<std::string> records;
    std::ifstream record(file, std::ios::binary);
    for (std::string entry; std::getline(record, entry, '\0') && !record.eof();)
        records.push_back(entry);
    return records;
}

/// The names of one kind, in the order in which they were recorded.
std::vector<std::string> namesOfKind(const std::vector<std::string>& records, char kind) {
    std::vector<std::string> names;
    for (const std::string& record : records) {
        if (record.size() > 1 && record.front() == kind)
            names.push_back(record.substr(1));
    }
    return names;
}

bool writeRecords(const fs::path& file, const std::vector<std::string>& names, char kind) {
    std::ofstream record(file, std::ios::binary | std::ios::trunc);
    for (const std::string& name : names)
        record << kind << name << '\0';
    record.close();
    return record.good();
}

/// Moves each file that the journal of an earlier version had set aside back to its place.
bool restoreSetAsideFiles(const fs::path& destination, const fs::path& aside_folder) {
    bool restored = true;
    const std::vector<std::string> places = recordsIn(aside_folder / kPlacesName);
    for (std::size_t index = 0; index < places.size(); ++index) {
        const fs::path aside = aside_folder / std::to_string(index);
        const fs::path place = sanitizeZipEntryPath(places[index]);
        if (!isPresent(aside) || place.empty())
            continue;
        std::error_code error;
        fs::rename(aside, destination / place, error);
        restored = restored && !error;
    }
    return restored;
}

/// Removes what the extraction made, then puts back what it had set aside. An extraction that finished had removed
/// the journal first, and what it left is deleted.
bool restoreAsideFolder(const fs::path& destination, const fs::path& aside_folder) {
    const fs::path journal = aside_folder / kJournalName;
    bool restored = true;
    if (isPresent(journal)) {
        const std::vector<std::string> records = recordsIn(journal);
        const std::vector<std::string> made = namesOfKind(records, kMade);
        const std::vector<std::string> set_aside = namesOfKind(records, kSetAside);
        if (!made.empty()) {
            for (const std::string& name : made) {
                std::error_code error;
                if (isEntryName(name, destination))
                    fs::remove_all(destination / name, error);
                if (error)
                    return false;
            }
            // From here on the journal lists only what was set aside, so that a kill of this restore cannot take
            // away what it has put back.
            std::error_code error;
            if (!writeRecords(aside_folder / kNextJournalName, set_aside, kSetAside))
                return false;
            fs::rename(aside_folder / kNextJournalName, journal, error);
            if (error)
                return false;
        }
        for (std::size_t index = 0; index < set_aside.size(); ++index) {
            const fs::path aside = aside_folder / std::to_string(index);
            if (!isPresent(aside) || !isEntryName(set_aside[index], destination))
                continue;
            std::error_code error;
            fs::rename(aside, destination / set_aside[index], error);
            restored = restored && !error;
        }
    } else if (isPresent(aside_folder / kPlacesName)) {
        restored = restoreSetAsideFiles(destination, aside_folder);
    }
    std::error_code ignored;
    if (restored) {
        fs::remove(journal, ignored);
        fs::remove_all(aside_folder, ignored);
    }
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

bool ExtractionJournal::Begin(const fs::path& archive, std::string& error) {
    created_ = outermostMissing(destination_);
    return createDirectories(destination_, error) && MakeAsideFolder(error) && SetAsideContents(archive, error);
}

bool ExtractionJournal::MakeAsideFolder(std::string& error) {
    std::error_code code;
    for (int attempt = 0; aside_folder_.empty() && attempt < kAsideAttempts && !code; ++attempt) {
        const fs::path folder = destination_ / asideFolderName();
        if (fs::create_directory(folder, code))
            aside_folder_ = folder;
    }
    if (aside_folder_.empty() && !code)
        code = std::make_error_code(std::errc::file_exists);
    if (!code)
        fs::permissions(aside_folder_, fs::perms::owner_all, code);
    if (!code)
        record_.open(aside_folder_ / kJournalName, std::ios::binary | std::ios::trunc);
    if (!code && !record_)
        code = std::make_error_code(std::errc::io_error);
    return !code || failOnPath(error, "Failed to create directory: ", destination_, code);
}

bool ExtractionJournal::SetAsideContents(const fs::path& archive, std::string& error) {
    std::vector<std::string> names;
    std::error_code code;
    for (fs::directory_iterator entry(destination_, code), end; !code && entry != end; entry.increment(code)) {
        std::error_code ignored;
        std::string name = entry->path().filename().string();
        if (isEntryName(name, destination_) && !fs::equivalent(entry->path(), archive, ignored))
            names.push_back(std::move(name));
    }
    if (code)
        return failOnPath(error, "Failed to enumerate directory: ", destination_, code);

    for (const std::string& name : names) {
        if (!Record(kSetAside, name))
            return failOnPath(error, "Failed to set aside: ", destination_ / name,
                              std::make_error_code(std::errc::io_error));
        fs::rename(destination_ / name, aside_folder_ / std::to_string(set_aside_count_), code);
        if (code)
            return failOnPath(error, "Failed to set aside: ", destination_ / name, code);
        ++set_aside_count_;
    }
    return true;
}

bool ExtractionJournal::Record(char kind, const std::string& name) {
    record_ << kind << name << '\0';
    return record_.flush().good();
}

bool ExtractionJournal::RecordNew(const fs::path& relative, std::string& error) {
    const std::string name = relative.begin()->string();
    if (new_names_.contains(name))
        return true;
    if (!Record(kMade, name))
        return failOnPath(error, "Failed to create extracted file: ", destination_ / relative,
                          std::make_error_code(std::errc::io_error));
    new_names_.insert(name);
    return true;
}

void ExtractionJournal::Commit() {
    committed_ = true;
    record_.close();
    if (aside_folder_.empty())
        return;
    // Without its journal, what a kill in the middle of this leaves is deleted, never put back over the new files.
    std::error_code ignored;
    fs::remove(aside_folder_ / kJournalName, ignored);
    fs::remove_all(aside_folder_, ignored);
}

void ExtractionJournal::Undo() {
    record_.close();
    const bool restored = aside_folder_.empty() || restoreAsideFolder(destination_, aside_folder_);
    // Nothing of anyone else's can lie in a folder that this extraction created.
    std::error_code ignored;
    if (restored && !created_.empty())
        fs::remove_all(created_, ignored);
}

} // namespace curl_downloader
