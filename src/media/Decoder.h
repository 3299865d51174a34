#pragma once

#include "media/Audio.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <span>
#include <vector>

namespace media {

/// Streams the best audio stream of any file that FFmpeg reads. Only the end of the file ends the stream: a read error
/// throws, a damaged packet is skipped. A frame of a lossy codec that stands far above the frames around it, in peak
/// and in energy, beyond full scale, and holds something other than the music around them (DamageRule), is damage
/// too: it is delivered as silence of its length and counts as refused. A stream of which more packets were refused
/// than frames decoded (a failed Ogg page counts for the packets that it held), or whose packets fill less than a tenth
/// of the bytes that it spans, throws at its end; one that was cut short plays to where its bytes end. One thread at a
/// time.
class Decoder {
public:
    /// A field of `wanted` that is 0 takes the source's value.
    explicit Decoder(const std::filesystem::path& file, AudioFormat wanted = {});
    Decoder(Decoder&&) noexcept;
    Decoder& operator=(Decoder&&) noexcept;
    ~Decoder();

    /// The format of what Read delivers.
    AudioFormat Format() const;

    /// Fills `samples` and returns the number of frames, which falls short only at the end of the stream.
    std::size_t Read(std::span<float> samples);

    /// Up to the end of the stream, or to its first `frame_limit` frames, so that a file cannot claim a memory of
    /// its own choosing.
    std::vector<float> ReadToEnd(std::size_t frame_limit = std::numeric_limits<std::size_t>::max());

    /// How many frames were delivered as silence so far. A seek may start the count anew.
    std::int64_t SilencedFrames() const;

    /// The next Read delivers what reading straight through would from this frame on. Beyond the end, nothing.
    void Seek(std::int64_t frame);

private:
    class Stream;
    std::unique_ptr<Stream> stream_;
};

/// How many frames a stream of `frames` at `source_rate` is delivered as at `rate`, as Decoder delivers it.
std::int64_t ResampledFrames(std::int64_t frames, int source_rate, int rate);

} // namespace media
