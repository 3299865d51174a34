/*
 * Sets up two vocal models that share hop length, banded input and the check on their output, and
 * hands the work to SeparateByMasks. A common function fills in the shared part of the contract,
 * and each model then adds its output width, declick length and, for one of them, how the tail is
 * treated. The contract is rebuilt for each Separate call, while the session lives as long as the
 * model.
 */
#include "worker_dml/VocalsModels.h"

#include "worker/SplitError.h"
#include "worker_dml/DmlStftProcessor.h"
#include "worker_dml/MelBands.h"

#include <fmt/core.h>

#include <algorithm>

namespace zqm::dml {
namespace {

/// What the two models have in common.
MaskContract VocalsContract(DmlOrtSession& session, const SplitterParams& params, const std::string& package) {
    if (params.chunk_size % kVocalsHopLength != 0) {
        throw SplitError(
            fmt::format("chunk_size must be divisible by hop_length ({}) for DML {}.", kVocalsHopLength, package));
    }
    // The function outlives this call inside the contract, so it keeps its own copy of the package
    // name. The session is held by reference and must outlive the contract, which it does as a
    // member of the model.
    const auto run = [&session, package](std::span<const float> input, std::size_t expected) {
        const std::span<const float> output = session.RunFrames(input, kGatheredDim).values;
        if (output.size() != expected)
            throw SplitError("Unexpected ONNX output element count for DirectML " + package + ".");
        return output;
    };
    // The output width is not set here; each caller must fill it in before separating.
    return {.hop_length = kVocalsHopLength,
            .input_dim = kGatheredDim,
            .chunk_frames = params.chunk_size / kVocalsHopLength,
            .num_overlap = std::max(1, params.num_overlap),
            .run = run};
}

} // namespace

DmlLeadBackingVocalsModel::DmlLeadBackingVocalsModel(const SplitterParams& params)
    : params_(params), session_({.log_id = "ZqmLeadBackingVocalsDml"}, params) {}

void DmlLeadBackingVocalsModel::Separate(std::span<const float> audio, const InferenceObserver& observer) {
    MaskContract contract = VocalsContract(session_, params_, "lead-backing-vocals");
    contract.output_dim = kFeatureDim;
    contract.declick_frames = kDefaultDeclickFrames;
    contract.tail = ChunkSchedule::Tail::cut;
    SeparateByMasks(audio, contract, observer);
}

DmlAudioTrackSeparationModel::DmlAudioTrackSeparationModel(const SplitterParams& params)
    : params_(params), session_({.log_id = "ZqmMelBandRoformerDml"}, params) {}

void DmlAudioTrackSeparationModel::Separate(std::span<const float> audio, const InferenceObserver& observer) {
    MaskContract contract = VocalsContract(session_, params_, "audio-track-separation");
    // The probe needs the chunk length in frames, so the shared contract has to be built first.
    contract.output_dim = OutputDim(contract.chunk_frames);
    contract.declick_frames = DeclickFramesOf(params_);
    SeparateByMasks(audio, contract, observer);
}

int DmlAudioTrackSeparationModel::OutputDim(int chunk_frames) {
    // Zero means not probed yet. The width is kept afterwards, so further segments separated with
    // the same model do not run the probe again.
    if (probed_output_dim_ == 0)
        probed_output_dim_ = ProbeOutputDim(session_, chunk_frames, kGatheredDim);
    // The mask may come per bin, as wide as a spectrum frame, or per band entry, as wide as the
    // gathered input. Any other width cannot be mapped back to the spectrum, and since it stays
    // stored, every later call fails too.
    if (probed_output_dim_ != kFeatureDim && probed_output_dim_ != kGatheredDim) {
        throw SplitError(fmt::format("Unexpected DML audio-track-separation output width: expected {} or {}, got {}",
                                     kFeatureDim, kGatheredDim, probed_output_dim_));
    }
    return probed_output_dim_;
}

} // namespace zqm::dml
