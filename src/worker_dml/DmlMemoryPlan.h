#pragma once

#include "worker/AudioInput.h"
#include "worker/IAudioSplitter.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zqm::dml {

/// What a model is taken to need, a trained network's own working memory included.
struct MemoryAppetite {
    double mib_per_second = 0;
    double fixed_mib = 0;

    double EstimateMib(double seconds) const { return mib_per_second * seconds + fixed_mib; }
};

struct DmlMemoryPlan {
    enum class Pipeline { full_song, segmented };

    Pipeline pipeline = Pipeline::full_song;
    /// Seconds, as the file claims. They serve the plan and the progress, never the length of a result.
    double input_duration = 0;
    int segment_core_seconds = 0;
    int context_seconds = 10;
    int crossfade_seconds = 5;
    int segment_count = 1;
    double estimate_mib = 0;
    double budget_mib = 0;
};

/// The whole song when it fits into 55 % of the available memory, else the longest segments that do. When none does,
/// it throws a SplitError, unless this worker is the last resort.
DmlMemoryPlan PlanDmlMemory(const std::string& package, const MemoryAppetite& appetite, const SplitterParams& params);

/// For a splitter that can only take the whole song: throws a SplitError that says the recording is too long for the
/// available memory when its estimate exceeds 55 % of that. A file may claim no length or less than it holds, so
/// what the plan's budget allows holds for the decoding, too (DecodeWholeSongThatFits).
DmlMemoryPlan RequireWholeSongFits(const MemoryAppetite& appetite, const SplitterParams& params);

/// The whole song, decoded no further than the budget allows: past that, the same SplitError. Nothing when it cannot
/// be decoded.
std::optional<InterleavedAudio> DecodeWholeSongThatFits(const MemoryAppetite& appetite, const SplitterParams& params,
                                                        int sample_rate);

void LogDmlMemoryPlan(const DmlMemoryPlan& plan);

/// Segments are numbered from 1.
void LogDmlSegment(const DmlMemoryPlan& plan, int number, double read_start_seconds, double read_end_seconds,
                   bool has_left_context, bool has_right_context);

} // namespace zqm::dml
