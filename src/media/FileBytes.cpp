#include "media/FileBytes.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <span>
#include <string>
#include <string_view>

namespace media {
namespace {

/// What `read` gives, with the read place put back where it was.
template <class Read> std::int64_t KeepingThePlace(AVIOContext& bytes, Read read) {
    const std::int64_t place = avio_tell(&bytes);
    const std::int64_t result = read();
    if (const std::int64_t back = avio_seek(&bytes, place, SEEK_SET); back < 0)
        Check(static_cast<int>(back));
    return result;
}

/// The `count` bytes that end at `end`; empty where the file does not hold them.
std::string BytesBefore(AVIOContext& bytes, std::int64_t end, int count) {
    std::string read(static_cast<std::size_t>(count), '\0');
    if (end < count || avio_seek(&bytes, end - count, SEEK_SET) < 0 ||
        avio_read(&bytes, reinterpret_cast<unsigned char*>(read.data()), count) != count)
        return {};
    return read;
}

std::int64_t LittleEndian(std::string_view four) {
    std::int64_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(four[i]);
    return value;
}

/// ID3v2 writes sizes seven bits to a byte, so that no size looks like the start of an MPEG frame. -1 for another.
std::int64_t Syncsafe(std::string_view four) {
    std::int64_t value = 0;
    for (const char byte : four) {
        if (static_cast<unsigned char>(byte) > 0x7F)
            return -1;
        value = value << 7 | static_cast<unsigned char>(byte);
    }
    return value;
}

std::int64_t Digits(std::string_view text) {
    std::int64_t value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            return -1;
        value = 10 * value + (digit - '0');
    }
    return value;
}

/// Where a tag that ends at `end` begins; `end` when none ends there.
std::int64_t TagBefore(AVIOContext& bytes, std::int64_t end) {
    constexpr int kId3v1Bytes = 128;
    if (BytesBefore(bytes, end, kId3v1Bytes).starts_with("TAG"))
        return end - kId3v1Bytes;

    // "APETAGEX", version, size of the items and this footer, item count, flags, 8 bytes reserved.
    constexpr int kApeFooterBytes = 32;
    constexpr std::int64_t kApeHasHeader = 0x80000000;
    if (const std::string footer = BytesBefore(bytes, end, kApeFooterBytes); footer.starts_with("APETAGEX")) {
        const std::int64_t size = LittleEndian(footer.substr(12, 4));
        const bool header = (LittleEndian(footer.substr(20, 4)) & kApeHasHeader) != 0;
        const std::int64_t start = end - size - (header ? kApeFooterBytes : 0);
        if (size >= kApeFooterBytes && start >= 0)
            return start;
    }

    // "3DI", version, revision, flags and the size of the frames, which lie between the header and this footer.
    constexpr int kId3v2FooterBytes = 10;
    if (const std::string footer = BytesBefore(bytes, end, kId3v2FooterBytes); footer.starts_with("3DI")) {
        const std::int64_t size = Syncsafe(std::string_view(footer).substr(6, 4));
        const std::int64_t start = end - size - 2 * kId3v2FooterBytes;
        if (size >= 0 && start >= 0 && BytesBefore(bytes, start + 3, 3) == "ID3")
            return start;
    }

    // Lyrics3 v2: "LYRICSBEGIN" and fields, the six digits of their size, "LYRICS200".
    constexpr int kLyricsFooterBytes = 15;
    if (const std::string footer = BytesBefore(bytes, end, kLyricsFooterBytes); footer.ends_with("LYRICS200")) {
        const std::int64_t size = Digits(std::string_view(footer).substr(0, 6));
        const std::int64_t start = end - size - kLyricsFooterBytes;
        if (size >= 0 && start >= 0 && BytesBefore(bytes, start + 11, 11) == "LYRICSBEGIN")
            return start;
    }
    return end;
}

} // namespace

std::int64_t WhereEndTagsBegin(AVIOContext& bytes) {
    constexpr int kMostTags = 16;
    return KeepingThePlace(bytes, [&] {
        std::int64_t end = avio_size(&bytes);
        for (int tags = 0; end >= 0 && tags < kMostTags; ++tags) {
            const std::int64_t start = TagBefore(bytes, end);
            if (start == end)
                break;
            end = start;
        }
        return std::max<std::int64_t>(-1, end);
    });
}

std::int64_t UnwrittenBytes(AVIOContext& bytes, std::int64_t from, std::int64_t to) {
    return KeepingThePlace(bytes, [&]() -> std::int64_t {
        if (from >= to || avio_seek(&bytes, from, SEEK_SET) < 0)
            return 0;
        std::int64_t unwritten = 0;
        std::int64_t run = 0; ///< Zeros up to the place read.
        std::array<unsigned char, 1 << 16> block{};
        for (std::int64_t at = from; at < to;) {
            const int read =
                avio_read(&bytes, block.data(), static_cast<int>(std::min<std::int64_t>(block.size(), to - at)));
            if (read <= 0)
                break;
            const unsigned char* const last = block.data() + read;
            for (const unsigned char* byte = block.data(); byte < last;) {
                const unsigned char* const written = std::find_if(byte, last, [](unsigned char b) { return b != 0; });
                run += written - byte;
                if (written == last)
                    break;
                if (run >= kLeastUnwrittenRun)
                    unwritten += run;
                run = 0;
                byte = std::find(written, last, 0);
            }
            at += read;
        }
        return unwritten + (run >= kLeastUnwrittenRun ? run : 0);
    });
}

std::optional<UnwrittenRun> UnwrittenRunAround(AVIOContext& bytes, std::int64_t from, std::int64_t to) {
    UnwrittenRun run{from, from};
    const std::int64_t length = KeepingThePlace(bytes, [&]() -> std::int64_t {
        std::array<unsigned char, 1 << 16> block; // Only what a read filled is looked at.
        const auto zero = [](unsigned char byte) { return byte == 0; };
        if (from >= to || avio_seek(&bytes, from, SEEK_SET) < 0)
            return 0;
        for (const std::int64_t most = to + kLeastUnwrittenRun; run.end < most;) {
            const auto wanted = static_cast<int>(std::min<std::int64_t>(std::ssize(block), most - run.end));
            const int count = avio_read(&bytes, block.data(), wanted);
            if (count <= 0)
                break;
            const auto read = std::span(block).first(static_cast<std::size_t>(count));
            const auto zeros = std::ranges::find_if_not(read, zero);
            run.end += zeros - read.begin();
            if (zeros != read.end())
                break;
        }
        // The zeros before them are read only as far as a run that short needs.
        const std::int64_t back = std::max(std::int64_t{0}, from - (kLeastUnwrittenRun - (run.end - from)));
        const auto count = static_cast<int>(from - back);
        if (run.end >= to && count > 0 && avio_seek(&bytes, back, SEEK_SET) >= 0 &&
            avio_read(&bytes, block.data(), count) == count) {
            const auto before = std::span(block).first(static_cast<std::size_t>(count)) | std::views::reverse;
            run.begin -= std::ranges::find_if_not(before, zero) - before.begin();
        }
        return run.end >= to ? run.end - run.begin : 0;
    });
    return length >= kLeastUnwrittenRun ? std::optional(run) : std::nullopt;
}

std::int64_t WhereUnwrittenEndBegins(AVIOContext& bytes, std::int64_t end) {
    return KeepingThePlace(bytes, [&] {
        std::array<unsigned char, 1 << 16> block; // Only what a read filled is looked at.
        std::int64_t zeros = end;                 ///< Where the zeros read so far begin.
        while (zeros > 0) {
            // Most files end in sound, which the last few bytes show.
            const std::int64_t from =
                std::max<std::int64_t>(0, zeros - (zeros == end ? kLeastUnwrittenRun : std::ssize(block)));
            const auto count = static_cast<int>(zeros - from);
            if (avio_seek(&bytes, from, SEEK_SET) < 0 || avio_read(&bytes, block.data(), count) != count)
                return end;
            const auto read = std::span(block).first(count) | std::views::reverse;
            const auto written = std::ranges::find_if(read, [](unsigned char byte) { return byte != 0; });
            zeros = from + (read.end() - written);
            if (written != read.end())
                break;
        }
        return end - zeros >= kLeastUnwrittenRun ? zeros : end;
    });
}

} // namespace media
