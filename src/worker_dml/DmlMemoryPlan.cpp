/*
 * Estimates the memory a model needs for a song and compares it with a share of what is available
 * now. PlanDmlMemory can fall back to segments, whereas RequireWholeSongFits and
 * DecodeWholeSongThatFits accept the whole song or throw. The estimate grows linearly with the
 * seconds in memory at once, so shorter segments are the only way to lower it. Available memory is
 * queried anew for each plan, so two plans for one song can differ.
 */
#include "worker_dml/DmlMemoryPlan.h"

#include "platform/Memory.h"
#include "worker/SplitError.h"
#include "worker/WorkerLog.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace zqm::dml {
namespace {

constexpr double kBudgetShare = 0.55;
constexpr double kMib = 1024 * 1024;

void PlanSegments(const MemoryAppetite& appetite, DmlMemoryPlan& plan) {
    plan.pipeline = DmlMemoryPlan::Pipeline::segmented;
    // Tries the longest core first and stops at the first that fits. Context is read on both
    // sides, so a core of 180 s is estimated as 200 s. When none fits, the plan keeps the 30 s
    // core and its estimate stays above the budget, which the caller checks.
    for (const int core : {180, 120, 90, 60, 45, 30}) {
        plan.segment_core_seconds = core;
        plan.estimate_mib = appetite.EstimateMib(core + 2 * plan.context_seconds);
        if (plan.estimate_mib <= plan.budget_mib)
            break;
    }
    // After the first core, each segment adds its core less the crossfade. For 600 s with cores of
    // 180 s, (600 - 180) / 175 is 2.4, rounded up to 3, which makes 4 segments.
    const double steps =
        (plan.input_duration - plan.segment_core_seconds) / (plan.segment_core_seconds - plan.crossfade_seconds);
    // The clamp gives a song shorter than one core a single segment, and keeps an absurd claimed
    // length from overflowing the int.
    plan.segment_count = 1 + static_cast<int>(std::clamp(std::ceil(steps), 0.0, 1e9));
}

DmlMemoryPlan PlanWholeSong(const MemoryAppetite& appetite, double seconds) {
    const std::optional<platform::MemoryFigures> memory = platform::QueryMemory();
    if (!memory)
        throw SplitError("Failed to query available RAM for DML memory planning.");
    return {.input_duration = seconds,
            .estimate_mib = appetite.EstimateMib(seconds),
            .budget_mib = kBudgetShare * static_cast<double>(memory->available_bytes) / kMib};
}

} // namespace

DmlMemoryPlan PlanDmlMemory(const std::string& package, const MemoryAppetite& appetite, const SplitterParams& params) {
    const std::optional<double> seconds = ProbeAudioSeconds(params.input_audio);
    if (!seconds)
        throw SplitError("Failed to probe input audio metadata for DML memory planning.");

    DmlMemoryPlan plan = PlanWholeSong(appetite, *seconds);
    if (plan.estimate_mib > plan.budget_mib)
        PlanSegments(appetite, plan);
    // PlanSegments has replaced the estimate by now, so this tests the shortest segment and not
    // the whole song.
    if (plan.estimate_mib > plan.budget_mib && !params.last_resort) {
        throw SplitError(fmt::format("DML memory plan failed for model={}: the shortest segment needs {:.0f} MiB, and "
                                     "only {:.0f} MiB can be used.",
                                     package, plan.estimate_mib, plan.budget_mib));
    }
    return plan;
}

// Unlike PlanDmlMemory, this refuses a song that does not fit even when the worker is the last
// resort.
DmlMemoryPlan RequireWholeSongFits(const MemoryAppetite& appetite, const SplitterParams& params) {
    const std::optional<double> seconds = ProbeAudioSeconds(params.input_audio);
    const DmlMemoryPlan plan = PlanWholeSong(appetite, seconds.value_or(0));
    // Without a claimed length there is nothing to compare, but the budget is filled in, and
    // DecodeWholeSongThatFits limits the decoding by it.
    if (!seconds)
        return plan;
    // Logged before the test, so the figures are on record for a refused song as well.
    LogDmlMemoryPlan(plan);
    if (plan.estimate_mib > plan.budget_mib) {
        throw SplitError(fmt::format("The recording is too long for the available memory: its {:.0f} s need about "
                                     "{:.0f} MiB, and only {:.0f} MiB can be used.",
                                     plan.input_duration, plan.estimate_mib, plan.budget_mib));
    }
    return plan;
}

std::optional<InterleavedAudio> DecodeWholeSongThatFits(const MemoryAppetite& appetite, const SplitterParams& params,
                                                        int sample_rate) {
    const DmlMemoryPlan plan = RequireWholeSongFits(appetite, params);
    // Solves EstimateMib for the seconds: a budget of 3000 MiB with 1000 fixed and 10 per second
    // allows 200 s. A budget below the fixed part allows none. The need per second must be above
    // zero.
    const double seconds = std::max(0.0, (plan.budget_mib - appetite.fixed_mib) / appetite.mib_per_second);
    const auto frames = static_cast<std::int64_t>(seconds * sample_rate);
    // Asking for one frame more than allowed shows whether the song goes on, without decoding the
    // rest of it.
    std::optional<InterleavedAudio> song = DecodeAudioFile(params.input_audio, sample_rate, frames + 1);
    if (song && StereoFrames(song->samples) > frames) {
        throw SplitError(fmt::format("The recording is too long for the available memory: more than {:.0f} s need "
                                     "more than the {:.0f} MiB that can be used.",
                                     seconds, plan.budget_mib));
    }
    return song;
}

void LogDmlMemoryPlan(const DmlMemoryPlan& plan) {
    const bool segmented = plan.pipeline == DmlMemoryPlan::Pipeline::segmented;
    std::string text = fmt::format("DML memory plan: pipeline={}\n  input_duration={:.1f} s\n"
                                   "  estimate={:.0f} MiB, budget={:.0f} MiB",
                                   segmented ? "segmented-time-domain" : "full-song-stft", plan.input_duration,
                                   plan.estimate_mib, plan.budget_mib);
    if (segmented) {
        // These figures mean something only once PlanSegments has run, so a whole-song plan leaves
        // them out.
        text += fmt::format("\n  segments={}, core={} s, context={} s, crossfade={} s", plan.segment_count,
                            plan.segment_core_seconds, plan.context_seconds, plan.crossfade_seconds);
    }
    worker_file_logger().Info(text);
}

// Takes only the segment count from the plan. The range and the two flags are logged as the caller
// gives them.
void LogDmlSegment(const DmlMemoryPlan& plan, int number, double read_start_seconds, double read_end_seconds,
                   bool has_left_context, bool has_right_context) {
    worker_file_logger().Info(fmt::format(
        "DML segmented pipeline: segment {}/{}, read_range=[{:g}, {:g}]s, left_context={}, right_context={}", number,
        plan.segment_count, read_start_seconds, read_end_seconds, has_left_context ? "yes" : "no",
        has_right_context ? "yes" : "no"));
}

} // namespace zqm::dml
