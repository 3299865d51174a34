#include "services/ZipWriter.h"

#include "platform/Handle.h"

#include <zip.h>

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
}

} // namespace services
