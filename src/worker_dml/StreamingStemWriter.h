#pragma once

#include "worker/AudioOutput.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zqm::dml {

/// A stereo result file, fed in pieces of which each begins `crossfade_frames` before the end of the last.
class StreamingStemWriter {
public:
    StreamingStemWriter(const std::filesystem::path& path, int sample_rate, std::int64_t crossfade_frames,
                        const std::string& failure_prefix);

    /// Every piece but the last is at least two cross-fades long.
    void Write(std::span<const float> piece);
    void Finish();

private:
    void WriteCrossfade(std::span<const float> incoming);

    AudioStreamWriter writer_;
    std::int64_t crossfade_frames_;
    /// The end of the last piece, which waits for the start of the next.
    std::vector<float> held_;
};

} // namespace zqm::dml
