/*
 * Joins pieces into one file by keeping back the end of each piece until the next one arrives to
 * be blended over it. A piece passes through three zones: the fade with the held end of the last
 * piece, the middle that is written directly, and its own end, which is held. BeginPiece sets the
 * limits of these zones, Write may cut across them anywhere, and Finish writes the final held end
 * unblended.
 */
#include "worker_dml/StreamingStemWriter.h"

#include "worker/AudioInput.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zqm::dml {

StreamingStemWriter::StreamingStemWriter(const OutputFile& file, int sample_rate, std::int64_t crossfade_frames,
                                         const std::string& failure_prefix)
    : writer_(file, sample_rate, kStereo, failure_prefix), crossfade_frames_(crossfade_frames) {}

void StreamingStemWriter::BeginPiece(std::int64_t frames) {
    // With a cross-fade of 100 frames, a piece of 1000 holds its last 100, but one of 150 holds
    // 75. Taking at most half keeps the fade and the held end from overlapping. A longer outgoing
    // end loses its tail, which the new piece covers anyway.
    const std::int64_t edge = std::min(frames / 2, crossfade_frames_);
    outgoing_.swap(held_);
    outgoing_.resize(kStereo * std::min(edge, StereoFrames(outgoing_)));
    held_.clear();
    position_ = 0;
    held_from_ = frames - edge;
}

void StreamingStemWriter::Write(std::span<const float> block) {
    // The position is saved first because TakeUpTo moves it on.
    if (const std::int64_t first_frame = position_; first_frame < StereoFrames(outgoing_))
        WriteCrossfade(first_frame, TakeUpTo(StereoFrames(outgoing_), block));
    // Held frames do not advance the position, so it stops at held_from_ and later calls take
    // nothing here.
    writer_.Write(TakeUpTo(held_from_, block));
    held_.insert(held_.end(), block.begin(), block.end());
}

void StreamingStemWriter::Finish() {
    writer_.Write(held_);
    writer_.Finish();
}

std::span<const float> StreamingStemWriter::TakeUpTo(std::int64_t end_frame, std::span<const float>& block) {
    const std::int64_t frames = std::min(end_frame - position_, StereoFrames(block));
    const std::span<const float> taken = block.first(frames * kStereo);
    block = block.subspan(taken.size());
    position_ += frames;
    return taken;
}

/// Both sides are the same audio, so it is the gains that must add up to 1, not their squares.
void StreamingStemWriter::WriteCrossfade(std::int64_t first_frame, std::span<const float> incoming) {
    const std::span<float> blended = std::span(outgoing_).subspan(first_frame * kStereo, incoming.size());
    // The one extra step keeps both gains off 0 and 1: three frames get incoming gains of about
    // 0.15, 0.5 and 0.85.
    const float angle_per_frame = std::numbers::pi_v<float> / 2 / static_cast<float>(StereoFrames(outgoing_) + 1);
    for (std::int64_t frame = 0; frame < StereoFrames(incoming); ++frame) {
        const float sine = std::sin(angle_per_frame * static_cast<float>(first_frame + frame + 1));
        for (std::int64_t i = frame * kStereo; i < (frame + 1) * kStereo; ++i)
            blended[i] += sine * sine * (incoming[i] - blended[i]);
    }
    writer_.Write(blended);
}

} // namespace zqm::dml
