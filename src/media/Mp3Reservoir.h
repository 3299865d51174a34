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
/// silence lie between them.
class Mp3Reservoir {
public:
    /// The frames before the latest one that are kept, in one of which its data may begin: enough for 511 bytes of
    /// frames that hold 8 bytes of data and more (those of the lowest bit rates hold 59).
    static constexpr std::size_t kMostFramesBack = 64;

    /// Takes in the stream's next packet, a frame that lies at `place` in the file, and returns the place of the frame
    /// in whose bytes its data begins: its own, or one before it. Its own where the packet is no frame of layer III,
    /// and the earliest kept where its data begins before that.
    std::int64_t Take(std::span<const std::uint8_t> packet, std::int64_t place);

    /// Forgets the frames before, as at the stream's start.
    void Restart() { frames_.clear(); }

private:
    struct Frame {
        std::int64_t place;
        std::int64_t data_start; ///< Where its own data begins in the stream of all frames' data.
    };
    std::deque<Frame> frames_; ///< The latest last.
    std::int64_t data_end_ = 0;
};

} // namespace media
