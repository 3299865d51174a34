#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>

namespace media {

/// Follows where the data of each frame of an MP3 stream begins. Private to this folder.
///
/// A frame of MPEG audio layer III may begin its data in the bytes of the frames before it, the bit reservoir, up to
/// 511 bytes back (255 in MPEG-2 and 2.5): an encoder saves bits through silence and spends them on the attack after
/// it. Damage to one frame so reaches the frames after it that begin their data in its bytes, however many frames of
/// silence lie between them. Each frame's data ends where the next one's begins, or before it, as the side information
/// of both says: where it does not, one of the two is damaged.
class Mp3Reservoir {
public:
    /// The frames before the latest one that are kept, in one of which its data may begin: enough for 511 bytes of
    /// frames that hold 8 bytes of data and more (those of the lowest bit rates hold 59).
    static constexpr std::size_t kMostFramesBack = 64;

    /// What the side information of a packet taken in says.
    struct Taken {
        /// The place of the frame in whose bytes its data begins: its own, or one before it. Its own where the packet
        /// is no frame of layer III, and the earliest kept where its data begins before that.
        std::int64_t data_begins_in;
        /// The place of the frame just before, where that frame's data runs on past where this one's begins, as no
        /// encoder writes it: the side information of one of the two is damaged. -1 where they fit.
        std::int64_t overlapped = -1;
    };

    /// Takes in the stream's next packet, a frame that lies at `place` in the file.
    Taken Take(std::span<const std::uint8_t> packet, std::int64_t place);

    /// Forgets the frames before, as at the stream's start.
    void Restart() {
        frames_.clear();
        last_ = {};
    }

private:
    struct Frame {
        std::int64_t place;
        std::int64_t data_start; ///< Where its own data begins in the stream of all frames' data.
    };
    /// Where the latest frame's data ends, as its side information says.
    struct LastData {
        std::int64_t place = -1;
        std::int64_t end = 0; ///< In the stream of all frames' data.
    };
    std::deque<Frame> frames_; ///< The latest last.
    std::int64_t data_end_ = 0;
    LastData last_; ///< Of the packet just before, where it was a frame of layer III.
};

} // namespace media
