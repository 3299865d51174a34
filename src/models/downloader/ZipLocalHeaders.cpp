/*
 * Walks a ZIP file's own records to collect the unpacked size that each local header declares. The
 * search starts at the file's tail, where the end record leads to the central directory, directly
 * or through the ZIP64 records. Each central record then gives the offset of a local header and
 * the start of the next central record. The reads go through one ArchiveReader, which checks their
 * bounds, and a record that cannot be followed makes the whole result empty, never a partial list.
 */
#include "models/downloader/ZipLocalHeaders.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string>

namespace curl_downloader {
namespace {

// Offsets and sizes of the records, in bytes, as the ZIP format lays them out.
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kZip64EndSignature = 0x06064b50;
constexpr std::uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr std::size_t kEndBytes = 22;
constexpr std::size_t kZip64LocatorBytes = 20;
constexpr std::size_t kMaxCommentBytes = 0xffff;
constexpr std::size_t kCentralBytes = 46;
constexpr std::size_t kLocalBytes = 30;
constexpr std::uint16_t kZip64ExtraId = 0x0001;
constexpr std::uint16_t kDataDescriptorFlag = 0x0008;
// A 32-bit field of all ones says that the real value stands in a ZIP64 record or extra field;
// kNo16 says so for a 16-bit count.
constexpr std::uint32_t kNo32 = 0xffffffff;
constexpr std::uint16_t kNo16 = 0xffff;

// The last byte is the most significant: 50 4b 03 04 reads as 0x04034b50. The caller makes sure
// that the range lies within the string, and at most 8 bytes fit the result.
std::uint64_t littleEndian(const std::string& bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t index = count; index-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + index]);
    return value;
}

class ArchiveReader {
public:
    // A file that cannot be opened counts as 0 bytes long, so reads from it come back empty.
    explicit ArchiveReader(const std::filesystem::path& path) : input_(path, std::ios::binary) {
        input_.seekg(0, std::ios::end);
        size_ = input_ ? static_cast<std::uint64_t>(input_.tellg()) : 0;
    }

    std::uint64_t Size() const { return size_; }

    /// Empty when the file ends before `count` bytes.
    std::string Read(std::uint64_t offset, std::size_t count) {
        std::string bytes(count, '\0');
        // Written as a subtraction because offset + count could wrap when an archive names a huge
        // offset.
        if (offset > size_ || count > size_ - offset)
            return {};
        // A stream in a failed state ignores a seek, so an earlier failed read would spoil this
        // one.
        input_.clear();
        input_.seekg(static_cast<std::streamoff>(offset));
        return input_.read(bytes.data(), static_cast<std::streamsize>(count)) ? bytes : std::string();
    }

private:
    std::ifstream input_;
    std::uint64_t size_ = 0;
};

struct CentralDirectory {
    std::uint64_t offset = 0;
    std::uint64_t entries = 0;
};

/// The values that a ZIP64 extra field holds for the fields of a record that read all ones, in this order.
std::vector<std::uint64_t> zip64Values(const std::string& extra) {
    for (std::size_t at = 0; at + 4 <= extra.size();) {
        const auto id = littleEndian(extra, at, 2);
        const auto length = littleEndian(extra, at + 2, 2);
        if (at + 4 + length > extra.size())
            break;
        if (id == kZip64ExtraId) {
            std::vector<std::uint64_t> values;
            // Whole 8-byte values only: a field of 28 bytes gives three, and its last 4 bytes are
            // left.
            for (std::size_t value = at + 4; value + 8 <= at + 4 + length; value += 8)
                values.push_back(littleEndian(extra, value, 8));
            return values;
        }
        at += 4 + length;
    }
    return {};
}

std::optional<CentralDirectory> findCentralDirectory(ArchiveReader& archive) {
    const std::uint64_t tail_bytes = std::min<std::uint64_t>(archive.Size(), kEndBytes + kMaxCommentBytes);
    const std::uint64_t tail_offset = archive.Size() - tail_bytes;
    const std::string tail = archive.Read(tail_offset, tail_bytes);
    if (tail.size() < kEndBytes)
        return std::nullopt;
    // Starts at the last place where the record fits and goes backwards, so the reads of its
    // fields below stay within the tail.
    std::size_t end = tail.size() - kEndBytes;
    while (littleEndian(tail, end, 4) != kEndSignature) {
        if (end-- == 0)
            return std::nullopt;
    }
    CentralDirectory directory{littleEndian(tail, end + 16, 4), littleEndian(tail, end + 10, 2)};
    if (directory.offset != kNo32 && directory.entries != kNo16)
        return directory;

    const std::uint64_t end_offset = tail_offset + end;
    const std::string locator = end_offset >= kZip64LocatorBytes
                                    ? archive.Read(end_offset - kZip64LocatorBytes, kZip64LocatorBytes)
                                    : std::string();
    if (locator.empty() || littleEndian(locator, 0, 4) != kZip64LocatorSignature)
        return std::nullopt;
    const std::string zip64_end = archive.Read(littleEndian(locator, 8, 8), 56);
    if (zip64_end.empty() || littleEndian(zip64_end, 0, 4) != kZip64EndSignature)
        return std::nullopt;
    return CentralDirectory{littleEndian(zip64_end, 48, 8), littleEndian(zip64_end, 32, 8)};
}

// Tells a header that cannot be read from one that leaves its size open, since neither has a value
// in bytes.
struct LocalSize {
    bool readable = false;
    std::optional<std::uint64_t> bytes; ///< Empty when a data descriptor holds it.
};

LocalSize localSize(ArchiveReader& archive, std::uint64_t offset) {
    const std::string header = archive.Read(offset, kLocalBytes);
    if (header.empty() || littleEndian(header, 0, 4) != kLocalSignature)
        return {};
    const std::uint64_t size = littleEndian(header, 22, 4);
    if (size == kNo32) {
        const std::uint64_t name_bytes = littleEndian(header, 26, 2);
        const std::string extra = archive.Read(offset + kLocalBytes + name_bytes, littleEndian(header, 28, 2));
        // The unpacked size comes before the packed one in the field, so the first value is the
        // one wanted.
        const std::vector<std::uint64_t> values = zip64Values(extra);
        return values.empty() ? LocalSize{} : LocalSize{true, values.front()};
    }
    // With the flag set, a size of 0 means that it follows the data; any other size is taken as it
    // stands.
    const bool in_descriptor = (littleEndian(header, 6, 2) & kDataDescriptorFlag) != 0;
    return in_descriptor && size == 0 ? LocalSize{true, std::nullopt} : LocalSize{true, size};
}

/// The offset of the local header that the central record at `record` points to, and where the next record begins.
std::optional<std::pair<std::uint64_t, std::uint64_t>> followCentralRecord(ArchiveReader& archive,
                                                                           std::uint64_t record) {
    const std::string fixed = archive.Read(record, kCentralBytes);
    if (fixed.empty() || littleEndian(fixed, 0, 4) != kCentralSignature)
        return std::nullopt;
    const std::uint64_t name_bytes = littleEndian(fixed, 28, 2);
    const std::uint64_t extra_bytes = littleEndian(fixed, 30, 2);
    // The name, extra field and comment follow the fixed part: a record at 1000 with a 5-byte name
    // and nothing else ends at 1051.
    const std::uint64_t next = record + kCentralBytes + name_bytes + extra_bytes + littleEndian(fixed, 32, 2);
    std::uint64_t local = littleEndian(fixed, 42, 4);
    if (local == kNo32) {
        // The ZIP64 field holds the sizes first, where they read all ones, then the offset.
        const std::vector<std::uint64_t> values =
            zip64Values(archive.Read(record + kCentralBytes + name_bytes, extra_bytes));
        // Counts the sizes that come before the offset: with both all ones the offset is the third
        // value, with neither the first.
        const auto skipped = static_cast<std::size_t>(std::ranges::count(
            std::array{littleEndian(fixed, 24, 4), littleEndian(fixed, 20, 4)}, std::uint64_t{kNo32}));
        if (values.size() <= skipped)
            return std::nullopt;
        local = values[skipped];
    }
    return std::pair{local, next};
}

} // namespace

std::vector<std::optional<std::uint64_t>> readLocalHeaderSizes(const std::filesystem::path& zip_path) {
    ArchiveReader archive(zip_path);
    const std::optional<CentralDirectory> directory = findCentralDirectory(archive);
    // A central record takes at least 46 bytes, so a 4600-byte file cannot hold more than 100.
    // This keeps a false count from driving the reserve and the loop.
    if (!directory || directory->entries > archive.Size() / kCentralBytes)
        return {};
    std::vector<std::optional<std::uint64_t>> sizes;
    sizes.reserve(static_cast<std::size_t>(directory->entries));
    std::uint64_t record = directory->offset;
    for (std::uint64_t entry = 0; entry < directory->entries; ++entry) {
        const auto followed = followCentralRecord(archive, record);
        if (!followed)
            return {};
        const LocalSize size = localSize(archive, followed->first);
        if (!size.readable)
            return {};
        sizes.push_back(size.bytes);
        record = followed->second;
    }
    return sizes;
}

} // namespace curl_downloader
