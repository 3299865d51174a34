/*
 * Tells ZIP downloads by their names and unpacks an archive into a folder under the watch of a
 * journal. extractZipArchive begins the journal; unpack then opens the archive, reads the entries'
 * records and checks their declared total before it writes the first entry. An entry has its
 * method, name and target checked before the journal records its path, and the path is recorded
 * before anything is created there. A step that fails returns false with the reason in the shared
 * error string, which ends the run before Commit.
 */
#include "models/downloader/ZipArchive.h"

#include "models/downloader/AsciiText.h"
#include "models/downloader/DownloadFiles.h"
#include "models/downloader/ExtractionJournal.h"
#include "platform/Handle.h"
#include "platform/PackageRecords.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <limits>

namespace curl_downloader {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kExtractBufferBytes = 256 << 10;
constexpr zip_uint32_t kDosFolderAttribute = 0x10;

using ArchivePtr = platform::Handle<zip_t, zip_discard>;
using EntryPtr = platform::Handle<zip_file_t, zip_fclose>;

std::string stripQueryAndFragment(const std::string& url) {
    return url.substr(0, url.find_first_of("#?"));
}

// Compares whole path components, so "a..b" is an ordinary name while "../b" is caught.
bool containsParentReference(const fs::path& path) {
    return std::find(path.begin(), path.end(), "..") != path.end();
}

bool bearsARecordName(const fs::path& relative, const std::string& package) {
    return std::ranges::any_of(
        relative, [&](const fs::path& part) { return platform::IsPackageRecordName(part.string(), package); });
}

bool isSupported(const zip_stat_t& entry) {
    return entry.encryption_method == ZIP_EM_NONE &&
           (entry.comp_method == ZIP_CM_STORE || entry.comp_method == ZIP_CM_DEFLATE);
}

// The attributes stay 0 when libzip cannot read them, so the name's trailing slash then decides
// alone.
bool isFolder(zip_t* archive, const zip_stat_t& entry) {
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, entry.index, 0, nullptr, &attributes);
    const std::string_view name = entry.name;
    return name.ends_with('/') || name.ends_with('\\') || (attributes & kDosFolderAttribute) != 0;
}

/// What the entry says it unpacks to; libzip hands out whatever the compressed data expands to.
zip_uint64_t declaredBytes(const zip_stat_t& entry) {
    // An entry without a known size counts as 0 bytes, so extractFile refuses it at its first byte
    // of content.
    return (entry.valid & ZIP_STAT_SIZE) != 0 ? entry.size : 0;
}

bool extractFile(zip_t* archive, const zip_stat_t& entry, const fs::path& target, std::string& error) {
    const auto unreadable = [&](const std::string& reason) {
        error = std::string("Failed to extract ZIP entry: ") + entry.name + ", reason: " + reason;
        return false;
    };
    std::ofstream output(target, std::ios::binary | std::ios::trunc);
    if (!output)
        return failOnPath(error, "Failed to create extracted file: ", target);
    const EntryPtr input(zip_fopen_index(archive, entry.index, 0));
    if (!input)
        return unreadable(zip_strerror(archive));

    // libzip checks the CRC on the read that reaches the end.
    std::vector<char> buffer(kExtractBufferBytes);
    zip_int64_t count = 0;
    zip_uint64_t unpacked_bytes = 0;
    const zip_uint64_t declared_bytes = declaredBytes(entry);
    // The stream is tested first: after a failed write the loop ends with the last positive count,
    // so the check for a read error stays quiet and the final check of the stream reports the
    // failure.
    while (output && (count = zip_fread(input.get(), buffer.data(), buffer.size())) > 0) {
        unpacked_bytes += static_cast<zip_uint64_t>(count);
        // Checked before the write, so the target never grows past the declared size: with 300000
        // declared, a read that brings the total to 300001 or more is dropped.
        if (unpacked_bytes > declared_bytes)
            return unreadable("It holds more than the " + std::to_string(declared_bytes) + " bytes it declares.");
        output.write(buffer.data(), count);
    }
    if (count < 0)
        return unreadable(zip_file_strerror(input.get()));

    // Closing flushes what is still buffered, so a disk that fills up at the very end shows only
    // in the state after it.
    output.close();
    return output.good() || failOnPath(error, "Failed to write extracted file: ", target);
}

bool extractZipEntry(zip_t* archive, const zip_stat_t& entry, const fs::path& zip_path, const fs::path& destination,
                     ExtractionJournal& journal, std::string& error) {
    if (!isSupported(entry))
        return failOnPath(error, "Unsupported ZIP entry: ", entry.name);

    // Deeper names count too: the install lifts a top folder named like the package folder one level up.
    const fs::path relative = sanitizeZipEntryPath(entry.name);
    // Adding an empty component and taking the parent yields the folder's own name with or without
    // a trailing slash: "pkgs/foo" and "pkgs/foo/" both give "foo".
    if (bearsARecordName(relative, (destination / "").parent_path().filename().string()))
        return failOnPath(error, "Rejected unsafe ZIP entry path: ", entry.name);
    // A folder entry without a place of its own, such as "./", is passed over, while a file
    // without one is refused below.
    if (isFolder(archive, entry))
        return relative.empty() ||
               (journal.RecordNew(relative, error) && createDirectories(destination / relative, error));
    if (relative.empty())
        return failOnPath(error, "Rejected unsafe ZIP entry path: ", entry.name);

    // Whatever lies at the target already is of this extraction, the archive aside: the journal has set aside all else.
    const fs::path target = destination / relative;
    // The archive may lie inside the destination, and opening it as a target would truncate it
    // while it is being read. A target that does not exist yet makes equivalent() return false,
    // which lets it through.
    if (std::error_code ignored; fs::equivalent(target, zip_path, ignored))
        return failOnPath(error, "Rejected unsafe ZIP entry path: ", entry.name);
    return journal.RecordNew(relative, error) && createDirectories(target.parent_path(), error) &&
           extractFile(archive, entry, target, error);
}

/// The entries' records, in archive order.
bool readEntries(zip_t* archive, std::vector<zip_stat_t>& entries, std::string& error) {
    entries.resize(static_cast<std::size_t>(std::max<zip_int64_t>(zip_get_num_entries(archive, 0), 0)));
    for (zip_uint64_t index = 0; index < entries.size(); ++index) {
        if (zip_stat_index(archive, index, 0, &entries[index]) != 0) {
            error = std::string("Failed to read ZIP entry metadata: ") + zip_strerror(archive);
            return false;
        }
    }
    return true;
}

bool fitsTheLimit(const std::vector<zip_stat_t>& entries, std::int64_t max_unpacked_bytes, std::string& error) {
    if (max_unpacked_bytes < 0)
        return true;
    zip_uint64_t declared_bytes = 0;
    // The sum stops at the largest value instead of wrapping: after 2^64 - 1, an entry of 2 bytes
    // would otherwise bring it round to 1 and under the limit.
    for (const zip_stat_t& entry : entries)
        declared_bytes += std::min(declaredBytes(entry), std::numeric_limits<zip_uint64_t>::max() - declared_bytes);
    if (declared_bytes <= static_cast<zip_uint64_t>(max_unpacked_bytes))
        return true;
    error = "ZIP archive is larger unpacked than allowed. Declared bytes: " + std::to_string(declared_bytes) +
            ", allowed bytes: " + std::to_string(max_unpacked_bytes);
    return false;
}

bool unpack(const fs::path& zip_path, const fs::path& destination, std::int64_t max_unpacked_bytes,
            ExtractionJournal& journal, std::string& error) {
    if (!std::ifstream(zip_path, std::ios::binary))
        return failOnPath(error, "Failed to open ZIP file: ", zip_path);
    // The check refuses an archive whose local headers and central directory disagree on an entry's sizes, so that
    // an entry is held to the size that every one of its headers declares.
    const ArchivePtr archive(zip_open(zip_path.string().c_str(), ZIP_RDONLY | ZIP_CHECKCONS, nullptr));
    if (!archive)
        return failOnPath(error, "Failed to open ZIP archive: ", zip_path);

    // Declared after the archive so that they go first: the names in these records point into
    // memory that the archive owns.
    std::vector<zip_stat_t> entries;
    if (!readEntries(archive.get(), entries, error) || !fitsTheLimit(entries, max_unpacked_bytes, error))
        return false;
    return std::ranges::all_of(entries, [&](const zip_stat_t& entry) {
        return extractZipEntry(archive.get(), entry, zip_path, destination, journal, error);
    });
}

} // namespace

bool hasZipExtension(const fs::path& path) {
    return LowerCased(path.extension().string()) == ".zip";
}

bool urlHasZipExtension(const std::string& url) {
    return hasZipExtension(stripQueryAndFragment(url));
}

bool looksLikeZipDownload(const fs::path& output_path, const std::string& url, const std::string& effective_url) {
    return hasZipExtension(output_path) || urlHasZipExtension(url) || urlHasZipExtension(effective_url);
}

fs::path sanitizeZipEntryPath(const std::string& name) {
    // Archives packed on Windows may separate with "\", which would be a character of a name here.
    std::string portable = name;
    std::ranges::replace(portable, '\\', '/');
    // Normalising comes before the checks: "a/../b" becomes "b" and is accepted, "a/../../b"
    // becomes "../b" and is refused.
    const fs::path path = fs::path(portable).lexically_normal();
    // A colon in second place marks a drive, as in "C:x", which has no root path on this platform
    // and would otherwise pass.
    const bool has_drive = path.string().find(':') == 1;
    if (has_drive || path == "." || path.has_root_path() || containsParentReference(path))
        return {};
    return path;
}

bool extractZipArchive(const fs::path& zip_path, const fs::path& destination, std::string& error,
                       std::int64_t max_unpacked_bytes, const UnpackedCheck& accept) {
    ExtractionJournal journal(destination);
    if (!journal.Begin(zip_path, error) || !unpack(zip_path, destination, max_unpacked_bytes, journal, error))
        return false;
    // Runs before Commit, so that a refusal leaves the journal uncommitted, like a failed unpack.
    // An empty function accepts, as does an empty text.
    if (std::string refusal = accept ? accept(destination) : std::string(); !refusal.empty()) {
        error = std::move(refusal);
        return false;
    }
    journal.Commit();
    return true;
}

} // namespace curl_downloader
