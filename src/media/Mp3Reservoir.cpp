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
    std::size_t data_bits;        ///< Of its granules in each channel, scale factors and samples.
};

/// The `count` bits, 16 at most, at bit `at` of `bytes`, the first bit the highest; bits past their end read as 0.
std::size_t BitsAt(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count) {
    constexpr std::size_t kWindowBytes = 3;
    std::uint32_t window = 0;
    for (std::size_t byte = at / 8; byte < at / 8 + kWindowBytes; ++byte)
        window = (window << 8) | (byte < bytes.size() ? bytes[byte] : 0);
    return (window >> (8 * kWindowBytes - at % 8 - count)) & ((1U << count) - 1);
}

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
    // The side information begins with how far back the data begins: 9 bits in MPEG-1, 8 in the others. Then come
    // private bits and, in MPEG-1, which scale factors each channel shares between its two granules; then, granule by
    // granule and channel by channel, fields of 59 bits (63 in the others) that begin with the length of its data.
    const auto side = packet.subspan(side_offset, side_information);
    const std::size_t channels = mono ? 1 : 2;
    const std::size_t back = BitsAt(side, 0, mpeg1 ? 9 : 8);
    const std::size_t first_field = mpeg1 ? 9 + (mono ? 5 : 3) + 4 * channels : 8 + channels;
    const std::size_t field_bits = mpeg1 ? 59 : 63;
    const std::size_t fields = (mpeg1 ? 2 : 1) * channels;
    constexpr std::size_t kLengthBits = 12;
    std::size_t data_bits = 0;
    for (std::size_t field = 0; field < fields; ++field)
        data_bits += BitsAt(side, first_field + field * field_bits, kLengthBits);
    return Layout{back, side_offset + side_information, data_bits};
}

} // namespace

Mp3Reservoir::Taken Mp3Reservoir::Take(std::span<const std::uint8_t> packet, std::int64_t place) {
    const auto layout = LayoutOf(packet);
    if (!layout) {
        last_ = {};
        return {place};
    }
    const std::int64_t data_start = data_end_;
    const std::int64_t begins = data_start - static_cast<std::int64_t>(layout->data_begins_back);
    data_end_ += static_cast<std::int64_t>(packet.size() - layout->data_offset);
    // Each frame's data ends where the next one's begins, or before: the reservoir holds the bits between.
    const std::int64_t overlapped = last_.end > begins ? last_.place : -1;
    constexpr std::int64_t kBitsInAByte = 8;
    last_ = {place, begins + (static_cast<std::int64_t>(layout->data_bits) + kBitsInAByte - 1) / kBitsInAByte};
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
    return {begins_in, overlapped};
}

} // namespace media
