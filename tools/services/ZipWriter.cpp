#include "services/ZipWriter.h"

#include "platform/Handle.h"

#include <zip.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <tuple>

namespace services {
namespace {

bool Add(zip_t* archive, const ZipEntry& entry) {
    zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source); // The archive owns only a source that it has taken.
        return false;
    }
    return zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, entry.unix_mode << 16) == 0;
}

void PutLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t index = 0; index < 4; ++index)
        bytes.at(at + index) = static_cast<char>(value >> (8 * index));
}

std::uint32_t GetLittleEndian(const std::string& bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t index = 0; index < count; ++index)
        value |= std::uint32_t{static_cast<unsigned char>(bytes.at(at + index))} << (8 * index);
    return value;
}

/// Rewrites the unpacked sizes of the entries that lie about theirs, in the central directory and the local headers.
void DeclareSizes(const std::filesystem::path& file, const std::vector<ZipEntry>& entries) {
    std::string bytes;
    {
        std::ifstream input(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(input), {});
    }
    const std::size_t end_record = bytes.rfind("PK\5\6");
    if (end_record == std::string::npos)
        throw std::runtime_error("No central directory in " + file.string());
    std::size_t record = GetLittleEndian(bytes, end_record + 16, 4);
    for (const ZipEntry& entry : entries) { // libzip keeps the order in which the entries were added.
        const std::uint32_t local_header = GetLittleEndian(bytes, record + 42, 4);
        if (entry.declared_bytes) {
            PutLittleEndian(bytes, record + 24, *entry.declared_bytes);
            PutLittleEndian(bytes, local_header + 22, *entry.declared_bytes);
        }
        if (entry.local_declared_bytes)
            PutLittleEndian(bytes, local_header + 22, *entry.local_declared_bytes);
        record += 46 + GetLittleEndian(bytes, record + 28, 2) + GetLittleEndian(bytes, record + 30, 2) +
                  GetLittleEndian(bytes, record + 32, 2);
    }
    std::filesystem::path lying = file;
    lying += ".lying";
    if (!std::ofstream(lying, std::ios::binary | std::ios::trunc).write(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error("Cannot write " + lying.string());
    std::filesystem::rename(lying, file);
}

} // namespace

void WriteZip(const std::filesystem::path& file, const std::vector<ZipEntry>& entries) {
    std::filesystem::create_directories(file.parent_path());
    platform::Handle<zip_t, zip_discard> archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr));
    bool ok = archive != nullptr;
    for (const ZipEntry& entry : entries)
        ok = ok && Add(archive.get(), entry);
    if (!ok || zip_close(archive.get()) != 0)
        throw std::runtime_error("Cannot write " + file.string());
    std::ignore = archive.release(); // zip_close has freed it.
    if (std::ranges::any_of(entries, [](const ZipEntry& entry) {
            return entry.declared_bytes.has_value() || entry.local_declared_bytes.has_value();
        }))
        DeclareSizes(file, entries);
}

} // namespace services
