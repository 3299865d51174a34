#include "worker_dml/StreamingStemWriter.h"

#include "worker/AudioInput.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zqm::dml {

StreamingStemWriter::StreamingStemWriter(const std::filesystem::path& path, int sample_rate,
                                         std::int64_t crossfade_frames, const std::string& failure_prefix)
    : writer_(path, sample_rate, kStereo, failure_prefix), crossfade_frames_(crossfade_frames) {}

void StreamingStemWriter::Write(std::span<const float> piece) {
    const std::size_t edge = kStereo * std::min(StereoFrames(piece) / 2, crossfade_frames_);
    const std::size_t blended = std::min(edge, held_.size());
    WriteCrossfade(piece.first(blended));
    writer_.Write(piece.subspan(blended, piece.size() - blended - edge));
    held_.assign(piece.end() - static_cast<std::ptrdiff_t>(edge), piece.end());
}

void StreamingStemWriter::Finish() {
    writer_.Write(held_);
    writer_.Finish();
}

/// Both sides are the same audio, so it is the gains that must add up to 1, not their squares.
void StreamingStemWriter::WriteCrossfade(std::span<const float> incoming) {
    const std::int64_t frames = StereoFrames(incoming);
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        const float sine =
            std::sin(std::numbers::pi_v<float> / 2 * static_cast<float>(frame + 1) / static_cast<float>(frames + 1));
        for (std::int64_t i = frame * kStereo; i < (frame + 1) * kStereo; ++i)
            held_[i] += sine * sine * (incoming[i] - held_[i]);
    }
    writer_.Write(std::span(held_).first(incoming.size()));
}

} // namespace zqm::dml
