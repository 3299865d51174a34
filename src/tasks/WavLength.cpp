#include "tasks/WavLength.h"

#include "platform/WholeFile.h"

#include <QtEndian>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kRiffHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;
/// The workers' headers end well within this; one whose samples start further on is not theirs.
constexpr std::size_t kMaxHeaderBytes = 64 * 1024;
/// What a writer that could not go back to the header leaves there.
constexpr std::uint32_t kOpenLength = 0xFFFFFFFF;

std::uint32_t sizeAt(std::string_view bytes, std::size_t offset) {
    return qFromLittleEndian<quint32>(bytes.data() + offset);
}

} // namespace

bool isWholeWav(const QString& path) {
    const auto start = platform::ReadOwnFileStart(path.toStdString(), kMaxHeaderBytes);
    if (!start)
        return false;
    const std::string_view bytes = start->bytes;
    const std::uint64_t fileBytes = start->file_bytes;
    if (bytes.size() < kRiffHeaderBytes || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE")
        return false;
    const std::uint32_t riffBytes = sizeAt(bytes, 4);
    if (riffBytes == kOpenLength || riffBytes + std::uint64_t{8} != fileBytes)
        return false;

    std::size_t offset = kRiffHeaderBytes;
    while (offset + kChunkHeaderBytes <= bytes.size()) {
        const std::uint32_t chunkBytes = sizeAt(bytes, offset + 4);
        if (bytes.substr(offset, 4) == "data")
            return chunkBytes != kOpenLength && offset + kChunkHeaderBytes + chunkBytes <= fileBytes;
        offset += kChunkHeaderBytes + chunkBytes + (chunkBytes & 1);
    }
    return false; // No samples within the header's reach.
}
