#pragma once

#include "media/Ffmpeg.h"

#include <cstdint>
#include <optional>

namespace media {

/// The codec's frames of a file's best audio stream, in order, with their places. Private to this folder.
class FrameReader {
public:
    /// Stands on the first frame, if the stream has one.
    explicit FrameReader(const std::filesystem::path& file);

    /// The format of the stream's first frame.
    AudioFormat Format() const { return format_; }

    /// Null at the end of the stream.
    const AVFrame* Current() const { return at_end_ ? nullptr : frame_.get(); }

    /// How many samples of each channel precede the current frame.
    std::int64_t Position() const { return position_; }

    void Advance();

    /// Decoded frames that were so loud that they can only be damage, and that were delivered as silence.
    std::int64_t SilencedFrames() const { return silenced_frames_; }

    /// Jumps to a frame some way before `position`, far enough for the codec to have settled by then. After false the
    /// reader is of no further use.
    bool JumpBefore(std::int64_t position);

private:
    bool Receive();
    /// Silences a frame that holds a burst, which then counts as refused.
    void Inspect();
    void Refuse(int damage, std::int64_t count = 1);
    void SendNextPacket();
    bool ReadPacket();
    std::optional<std::int64_t> Timestamp() const;

    InputPtr input_;
    AVStream* stream_;
    CodecPtr codec_;
    PacketPtr packet_ = NewPacket();
    FramePtr frame_ = NewFrame();
    AudioFormat format_;
    std::optional<std::int64_t> first_timestamp_;
    std::int64_t position_ = 0;
    std::int64_t declared_samples_ = 0; ///< What the container claims in its header or timestamps; 0 for nothing.
    int last_damage_ = 0;               ///< FFmpeg's code for the last packet that was skipped.
    std::int64_t refusals_ = 0;         ///< Reads, pages, packets and frames that were refused.
    ChecksumFailures checksum_failures_;
    std::int64_t frames_decoded_ = 0;
    std::int64_t silenced_frames_ = 0;
    bool at_end_ = false;
};

} // namespace media
