/*
 * Walks through the song in overlapping cores, decoding each with its context, running the model
 * on it and passing only the core's frames to one writer per track. Positions are kept in frames
 * from the start of the song and converted to block positions just before writing. The writers
 * blend the overlap between cores, so they must be told each core's length before its first block
 * arrives. Finish has to follow Separate, because the writers still hold the end of the last core.
 */
#include "worker_dml/SegmentedSplit.h"

#include "worker/SplitError.h"
#include "worker_dml/DmlStftProcessor.h"

#include <algorithm>
#include <cmath>

namespace zqm::dml {
namespace {

constexpr std::int64_t FramesIn(int seconds) {
    return std::int64_t{seconds} * kSampleRate;
}

constexpr double SecondsAt(std::int64_t frame) {
    return static_cast<double>(frame) / kSampleRate;
}

/// What there is of the frames from `first` up to `end`.
std::span<const float> ExtractFrames(std::span<const float> samples, std::int64_t first, std::int64_t end) {
    // For a block of 100 frames, -20 to 30 gives the first 30 frames, and 150 to 200 gives an
    // empty span.
    first = std::clamp<std::int64_t>(first, 0, StereoFrames(samples));
    end = std::clamp(end, first, StereoFrames(samples));
    return samples.subspan(first * kStereo, (end - first) * kStereo);
}

} // namespace

SegmentedSplit::SegmentedSplit(SplitRun& run, const DmlMemoryPlan& plan, const OutputFolder& folder,
                               std::vector<OutputTrack> tracks)
    : run_(run), plan_(plan), tracks_(std::move(tracks)) {
    for (const OutputTrack& track : tracks_) {
        writers_.emplace_back(folder.File(track.name), kSampleRate, FramesIn(plan.crossfade_seconds),
                              track.failure_prefix);
    }
}

void SegmentedSplit::Separate(MaskModel& model, const std::string& package) {
    const std::int64_t core = FramesIn(plan_.segment_core_seconds);
    const std::int64_t context = FramesIn(plan_.context_seconds);
    // With a core of 60 s and a cross-fade of 2 s the step is 58 s, so the cores are 0 to 60, 58
    // to 118 and so on.
    const std::int64_t step = core - FramesIn(plan_.crossfade_seconds);
    AudioRangeReader reader(run_.Params().input_audio, kSampleRate);

    for (int number = 1;; ++number) {
        run_.CheckStop();
        const std::int64_t core_start = (number - 1) * step;
        // The first core has no context before it. The length read below is measured from the
        // clamped start, so the context after the core keeps its full size: with 5 s of context
        // the reads are 0 to 65 and 53 to 123.
        const std::int64_t read_start = std::max<std::int64_t>(core_start - context, 0);
        const std::span<const float> audio =
            reader.DecodeAudioRange(read_start, core_start + core + context - read_start);
        if (audio.empty())
            throw SplitError("Failed to decode DML " + package + " segment.");

        const std::int64_t read_end = read_start + StereoFrames(audio);
        // Where the audio ends inside the core, the core is cut there and this segment is the
        // last. Otherwise audio remains beyond the core, and the next core, starting one
        // cross-fade before this end, has more than a cross-fade left to read.
        const Segment segment{read_start, core_start, std::min(core_start + core, read_end), read_end};
        const bool song_goes_on = segment.core_end < read_end;
        LogDmlSegment(plan_, number, SecondsAt(read_start), SecondsAt(read_end), read_start < core_start, song_goes_on);
        SeparateSegment(model, segment, audio);
        if (!song_goes_on)
            return;
    }
}

void SegmentedSplit::Finish() {
    for (StreamingStemWriter& writer : writers_)
        writer.Finish();
}

void SegmentedSplit::SeparateSegment(MaskModel& model, const Segment& segment, std::span<const float> audio) {
    for (StreamingStemWriter& writer : writers_)
        writer.BeginPiece(segment.core_end - segment.core_start);

    std::int64_t block_start = segment.read_start;
    // Blocks come in order from read_start, so a running start turns the core's limits into
    // positions in the block. These may lie before or after the block, and WriteFrames then writes
    // just the part that exists.
    const auto write_core = [&](const SeparatedBlock& block) {
        WriteFrames(block, segment.core_start - block_start, segment.core_end - block_start);
        block_start += StereoFrames(block.mixture);
    };
    const auto report = [&](float fraction) { ReportProgress(segment, fraction); };
    model.Separate(audio, {write_core, report, [this] { run_.CheckStop(); }});
}

void SegmentedSplit::WriteFrames(const SeparatedBlock& block, std::int64_t first, std::int64_t end) {
    for (std::size_t index = 0; index < tracks_.size(); ++index) {
        std::span<const float> samples = tracks_[index].render(block, scratch_);
        if (tracks_[index].limited) {
            // The samples may already lie in scratch_. The resize then changes nothing, the span
            // stays valid and the clamp works in place; otherwise scratch_ receives a clamped
            // copy.
            scratch_.resize(samples.size());
            std::ranges::transform(samples, scratch_.begin(),
                                   [](float value) { return std::clamp(value, -1.0f, 1.0f); });
            samples = scratch_;
        }
        writers_[index].Write(ExtractFrames(samples, first, end));
    }
}

void SegmentedSplit::ReportProgress(const Segment& segment, float fraction) {
    // The planned duration can be shorter than what really decodes, and the larger value keeps the
    // share at 1 or below.
    const double song_seconds = std::max(plan_.input_duration, SecondsAt(segment.read_end));
    const auto percent_at = [&](std::int64_t frame) {
        return 10 + static_cast<int>(85 * (SecondsAt(frame) / song_seconds));
    };
    // Inference takes up 10 to 95 percent. In a song of 200 s, the core from 58 to 118 s runs from
    // 34 to 60, and half of it gives 47. As cores overlap, a new one can start below the last
    // percentage reported.
    const int start = percent_at(segment.core_start);
    const int percent =
        start + static_cast<int>(std::lround((percent_at(segment.core_end) - start) * double{fraction}));
    if (percent > 10)
        run_.ReportIfRising(percent, "DirectML segmented inference in progress.");
}

} // namespace zqm::dml
