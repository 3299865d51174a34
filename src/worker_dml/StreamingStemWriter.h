#pragma once

#include "worker/AudioOutput.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zqm::dml {

/// A stereo result file, fed in pieces of which each begins `crossfade_frames` before the end of the last.
class StreamingStemWriter {
public:
    StreamingStemWriter(const OutputFile& file, int sample_rate, std::int64_t crossfade_frames,
                        const std::string& failure_prefix);

    /// Announces how many frames the following writes bring. Every piece but the last is at least two cross-fades long.
    void BeginPiece(std::int64_t frames);
    void Write(std::span<const float> block);
    void Finish();

private:
    /// Takes from the block what lies before that frame of the piece.
    std::span<const float> TakeUpTo(std::int64_t end_frame, std::span<const float>& block);
    void WriteCrossfade(std::int64_t first_frame, std::span<const float> incoming);

    AudioStreamWriter writer_;
    std::int64_t crossfade_frames_;
    /// The end of the last piece, over which this one fades in.
    std::vector<float> outgoing_;
    /// The end of this piece, which waits for the next.
    std::vector<float> held_;
    /// In frames of this piece.
    std::int64_t position_ = 0;
    std::int64_t held_from_ = 0;
};

} // namespace zqm::dml
