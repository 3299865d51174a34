/*
 * Describes the stem job to the shared mask splitter: which chunk sizes are allowed, which model
 * to load, which tracks to write and how to report saving them. The six stems pass through as the
 * model returns them, while the optional mixes are added up from the stems for each block. Stems
 * come before mixes in the track list, and SaveTracks depends on that order for its messages.
 */
#include "worker_dml/StemSplitter.h"

#include "platform/LowerCase.h"
#include "worker/AudioOutput.h"
#include "worker/SplitError.h"
#include "worker_dml/DmlStemSplitterModel.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace zqm::dml {
namespace {

using Config = StemSplitterConfig;

/// In the model's order.
enum Stem : std::size_t { kBass, kDrums, kOther, kVocals, kGuitar, kPiano };
// Indexed by Stem. A name's position is also the index of the model source it is written from, so
// the enum and this list must change together.
constexpr std::array<const char*, Config::stem_count> Sw6StemNames{"bass",   "drums",  "other",
                                                                   "vocals", "guitar", "piano"};

struct MixTarget {
    const char* prefix;
    Stem left_out;
};
constexpr std::array kMixTargets{MixTarget{"drum", kDrums}, MixTarget{"bass", kBass}, MixTarget{"piano", kPiano},
                                 MixTarget{"guitar", kGuitar}};

// The mixture gives only the length; the sum is built from the stems. Leaving out kDrums adds
// bass, other, vocals, guitar and piano. The result points into the caller's scratch buffer and
// holds until that is next used.
std::span<const float> SumStemsExcept(Stem left_out, const SeparatedBlock& block, std::vector<float>& sum) {
    sum.assign(block.mixture.size(), 0.0f);
    for (std::size_t stem = 0; stem < block.sources.size(); ++stem) {
        if (stem != left_out)
            std::transform(sum.begin(), sum.end(), block.sources[stem].begin(), sum.begin(), std::plus());
    }
    return sum;
}

} // namespace

// Case does not matter, and any other text, an empty one included, means stems only.
bool ParseSw6MixMode(const std::string& mode) {
    const std::string name = platform::ToLowerCopy(mode);
    return name == "stems_and_mix4" || name == "mix4" || name == "1" || name == "true" || name == "on";
}

BsRoformerSw6StreamDmlSplitter::BsRoformerSw6StreamDmlSplitter()
    : MaskSplitter("stem-splitter", {.mib_per_second = 30, .fixed_mib = 2048}) {}

void BsRoformerSw6StreamDmlSplitter::Validate(const SplitterParams& params) const {
    // Zero is divisible by every hop length, so it has to be caught before the next test, where it
    // would pass.
    if (params.chunk_size <= 0)
        throw SplitError("DirectML stem-splitter requires chunk_size > 0 audio samples.");
    if (params.chunk_size % Config::hop_length != 0) {
        throw SplitError(
            fmt::format("DirectML stem-splitter chunk_size uses audio samples and must be divisible by hop_length={}.",
                        Config::hop_length));
    }
    if (params.chunk_size / Config::hop_length < Config::min_chunk_frames) {
        throw SplitError(fmt::format("DirectML stem-splitter chunk_size uses audio samples. Minimum is {} samples ({} "
                                     "STFT frames). To run 512 STFT frames, pass chunk_size={}.",
                                     Config::hop_length * Config::min_chunk_frames, Config::min_chunk_frames,
                                     Config::hop_length * 512));
    }
}

std::unique_ptr<MaskModel> BsRoformerSw6StreamDmlSplitter::LoadModel(const SplitterParams& params) const {
    return std::make_unique<DmlStemSplitterModel>(params);
}

std::vector<OutputTrack> BsRoformerSw6StreamDmlSplitter::Tracks(const SplitterParams& params) const {
    const auto failure = [&](const char* what, const std::string& name) {
        return fmt::format("Failed to write {} '{}': ", what, OutputPath(params, name).string());
    };
    std::vector<OutputTrack> tracks;
    tracks.reserve(Sw6StemNames.size() + kMixTargets.size());
    // The list's size is read before the push, so the stems get the sources 0 to 5 in turn.
    for (const char* name : Sw6StemNames)
        tracks.push_back(SourceTrack(name, failure("output stem", name), tracks.size()));
    if (!ParseSw6MixMode(params.sw6_mix_mode))
        return tracks;

    // Produces names such as drum_other5_mix. Five stems added together can exceed full scale, so
    // these tracks are limited and the single stems are not.
    for (const MixTarget& target : kMixTargets) {
        const std::string name = std::string(target.prefix) + "_other5_mix";
        tracks.push_back({.name = name,
                          .failure_prefix = failure("mix target", name),
                          .render = std::bind_front(SumStemsExcept, target.left_out),
                          .limited = true});
    }
    return tracks;
}

void BsRoformerSw6StreamDmlSplitter::SaveTracks(SplitRun& run, std::span<SpooledTrack> tracks) const {
    run.Report(96, "Preparing output files.");
    const int total = static_cast<int>(tracks.size());
    for (int index = 0; index < total; ++index) {
        const char* text = index < Config::stem_count ? "Saving output stems." : "Saving mix combinations.";
        if (index == Config::stem_count)
            run.Report(98, text);
        tracks[index].Save();
        // Integer steps from 96 that end at 100 for either list. With ten tracks the fifth stem
        // reaches 98, which is also what is reported when the mixes begin; with six tracks the
        // fifth gives 99 and the last 100.
        run.Report(96 + 4 * (index + 1) / total, text);
    }
}

void BsRoformerSw6StreamDmlSplitter::ReportSavingSegments(SplitRun& run) const {
    run.Report(96, "Saving segmented output stems.");
}

} // namespace zqm::dml
