/*
 * Splits a song into vocals and instrumental on top of MaskSplitter. The model's first source is
 * saved as it comes, and the other track is computed from that source and the mixture. The shared
 * base holds the checks, tracks and progress messages, so the two concrete splitters add a package
 * name, memory figures and a model.
 */
#include "worker_dml/VocalsSplitters.h"

#include "worker/SplitError.h"
#include "worker_dml/VocalsModels.h"

#include <algorithm>

namespace zqm::dml {
namespace {

// The returned span views the caller's buffer, so it holds until that buffer is resized or filled
// again. A mixture of 0.9 with vocals of -0.4 gives 1.3, which is stored as 1.0.
std::span<const float> ClampedDifference(const SeparatedBlock& block, std::vector<float>& difference) {
    difference.resize(block.mixture.size());
    std::ranges::transform(block.mixture, block.sources.front(), difference.begin(),
                           [](float mixture, float vocals) { return std::clamp(mixture - vocals, -1.0f, 1.0f); });
    return difference;
}

} // namespace

void TwoTrackSplitter::Validate(const SplitterParams& params) const {
    if (params.chunk_size <= 0)
        throw SplitError("DirectML " + Package() + " requires chunk_size > 0.");
}

std::vector<OutputTrack> TwoTrackSplitter::Tracks(const SplitterParams& /*params*/) const {
    return {SourceTrack("vocals", "Failed to write vocals output: ", 0),
            {"instrumental", "Failed to write instrumental output: ", ClampedDifference}};
}

// The indices follow the order in Tracks(): 0 is vocals, 1 is instrumental. Change both together.
void TwoTrackSplitter::SaveTracks(SplitRun& run, std::span<SpooledTrack> tracks) const {
    run.Report(98, "Saving vocals output.");
    tracks[0].Save();
    run.Report(100, "Saving instrumental output.");
    tracks[1].Save();
}

void TwoTrackSplitter::ReportSavingSegments(SplitRun& run) const {
    run.Report(98, "Saving segmented outputs.");
}

BsRoformerEp368Sdr129628DmlSplitter::BsRoformerEp368Sdr129628DmlSplitter()
    : TwoTrackSplitter("audio-track-separation", {.mib_per_second = 12, .fixed_mib = 1536}) {}

std::unique_ptr<MaskModel> BsRoformerEp368Sdr129628DmlSplitter::LoadModel(const SplitterParams& params) const {
    return std::make_unique<DmlAudioTrackSeparationModel>(params);
}

LeadBackingVocalsDmlSplitter::LeadBackingVocalsDmlSplitter()
    : TwoTrackSplitter("lead-backing-vocals", {.mib_per_second = 14, .fixed_mib = 1536}) {}

std::unique_ptr<MaskModel> LeadBackingVocalsDmlSplitter::LoadModel(const SplitterParams& params) const {
    return std::make_unique<DmlLeadBackingVocalsModel>(params);
}

} // namespace zqm::dml
