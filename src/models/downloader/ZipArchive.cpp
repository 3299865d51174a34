#include "models/downloader/ZipArchive.h"

#include "models/downloader/AsciiText.h"
#include "models/downloader/DownloadFiles.h"
#include "platform/Handle.h"

#include <zip.h>

#include <algorithm>
#include <fstream>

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

bool containsParentReference(const fs::path& path) {
    return std::find(path.begin(), path.end(), "..") != path.end();
}

bool isSupported(const zip_stat_t& entry) {
    return entry.encryption_method == ZIP_EM_NONE &&
           (entry.comp_method == ZIP_CM_STORE || entry.comp_method == ZIP_CM_DEFLATE);
}

bool isFolder(zip_t* archive, const zip_stat_t& entry) {
    zip_uint32_t attributes = 0;
    zip_file_get_external_attributes(archive, entry.index, 0, nullptr, &attributes);
    const std::string_view name = entry.name;
    return name.ends_with('/') || name.ends_with('\\') || (attributes & kDosFolderAttribute) != 0;
}

bool extractFile(zip_t* archive, const zip_stat_t& entry, const fs::path& target, std::string& error) {
    const auto unreadable = [&](const char* reason) {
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
    while (output && (count = zip_fread(input.get(), buffer.data(), buffer.size())) > 0)
        output.write(buffer.data(), count);
    if (count < 0)
        return unreadable(zip_file_strerror(input.get()));

    output.close();
    return output.good() || failOnPath(error, "Failed to write extracted file: ", target);
}

bool extractZipEntry(zip_t* archive, zip_uint64_t index, const fs::path& destination, std::string& error) {
    zip_stat_t entry;
    if (zip_stat_index(archive, index, 0, &entry) != 0) {
        error = std::string("Failed to read ZIP entry metadata: ") + zip_strerror(archive);
        return false;
    }
    if (!isSupported(entry))
        return failOnPath(error, "Unsupported ZIP entry: ", entry.name);

    const fs::path relative = sanitizeZipEntryPath(entry.name);
    if (isFolder(archive, entry))
        return relative.empty() || createDirectories(destination / relative, error);
    if (relative.empty())
        return failOnPath(error, "Rejected unsafe ZIP entry path: ", entry.name);

    const fs::path target = destination / relative;
    return createDirectories(target.parent_path(), error) && extractFile(archive, entry, target, error);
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
    const fs::path path = fs::path(portable).lexically_normal();
    const bool has_drive = path.string().find(':') == 1;
    if (has_drive || path == "." || path.has_root_path() || containsParentReference(path))
        return {};
    return path;
}

bool extractZipArchive(const fs::path& zip_path, const fs::path& destination, std::string& error) {
    if (!createDirectories(destination, error))
        return false;
    if (!std::ifstream(zip_path, std::ios::binary))
        return failOnPath(error, "Failed to open ZIP file: ", zip_path);
    const ArchivePtr archive(zip_open(zip_path.string().c_str(), ZIP_RDONLY, nullptr));
    if (!archive)
        return failOnPath(error, "Failed to open ZIP archive: ", zip_path);

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        if (!extractZipEntry(archive.get(), index, destination, error))
            return false;
    }
    return true;
}

} // namespace curl_downloader
