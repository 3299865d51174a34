#include "media/Mp3Reservoir.h"

#include <algorithm>
#include <optional>

namespace media {
namespace {

constexpr std::size_t kHeaderBytes = 4;
constexpr std::size_t kChecksumBytes = 2;

/// What a frame's header and side information say of its data.
struct Layout {
    std::size_t data_begins_back; ///< Bytes before the frame's own data.
    std::size_t data_offset;      ///< From the frame's first byte.
};

/// Of a frame of layer III; nothing for any other packet, or one too short to hold its side information.
std::optional<Layout> LayoutOf(std::span<const std::uint8_t> packet) {
    if (packet.size() < kHeaderBytes)
        return std::nullopt;
    const std::uint32_t header = (std::uint32_t{packet[0]} << 24) | (std::uint32_t{packet[1]} << 16) |
                                 (std::uint32_t{packet[2]} << 8) | std::uint32_t{packet[3]};
    constexpr std::uint32_t kSync = 0xFFE00000;
    const std::uint32_t version = (header >> 19) & 3; // 3: MPEG-1; 2: MPEG-2; 0: MPEG-2.5.
    const std::uint32_t layer = (header >> 17) & 3;   // 1: layer III.
    if ((header & kSync) != kSync || version == 1 || layer != 1)
        return std::nullopt;
    const bool mpeg1 = version == 3;
    const bool checksummed = ((header >> 16) & 1) == 0;
    const bool mono = ((header >> 6) & 3) == 3;
    const std::size_t side_information = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    const std::size_t side_offset = kHeaderBytes + (checksummed ? kChecksumBytes : 0);
    if (packet.size() < side_offset + side_information)
        return std::nullopt;
    // The side information begins with how far back the data begins: 9 bits in MPEG-1, 8 in the others.
    const std::size_t back = mpeg1 ? (std::size_t{packet[side_offset]} << 1) | (packet[side_offset + 1] >> 7)
                                   : std::size_t{packet[side_offset]};
    return Layout{back, side_offset + side_information};
}

} // namespace

std::int64_t Mp3Reservoir::Take(std::span<const std::uint8_t> packet, std::int64_t place) {
    const auto layout = LayoutOf(packet);
    if (!layout)
        return place;
    const std::int64_t data_start = data_end_;
    const std::int64_t begins = data_start - static_cast<std::int64_t>(layout->data_begins_back);
    data_end_ += static_cast<std::int64_t>(packet.size() - layout->data_offset);
    // The latest frame whose data starts at or before where this frame's begins holds it.
    const auto holder =
        std::find_if(frames_.rbegin(), frames_.rend(), [&](const Frame& frame) { return frame.data_start <= begins; });
    const std::int64_t begins_in = begins >= data_start       ? place
                                   : holder != frames_.rend() ? holder->place
                                   : frames_.empty()          ? place
                                                              : frames_.front().place;
    frames_.push_back({place, data_start});
    if (frames_.size() > kMostFramesBack)
        frames_.pop_front();
    return begins_in;
}

} // namespace media
