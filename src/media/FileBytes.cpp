#include "media/FileBytes.h"

#include <algorithm>
#include <array>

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

} // namespace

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

} // namespace media
