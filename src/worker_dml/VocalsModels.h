#pragma once

#include "worker_dml/DmlOrtSession.h"
#include "worker_dml/MaskModel.h"

/// The two models that extract one voice. Both take [1, frames, 7916], the spectrum gathered into mel bands.
namespace zqm::dml {

inline constexpr int kVocalsHopLength = 441;

/// Gives frames x 4100 floats; the last chunk is cut short.
class DmlLeadBackingVocalsModel final : public MaskModel {
public:
    explicit DmlLeadBackingVocalsModel(const SplitterParams& params);

    void Separate(std::span<const float> audio, const InferenceObserver& observer) override;

private:
    const SplitterParams params_;
    DmlOrtSession session_;
};

/// Gives frames of 4100 floats or of 7916, as a first run on silence shows; the last chunk is padded.
class DmlAudioTrackSeparationModel final : public MaskModel {
public:
    explicit DmlAudioTrackSeparationModel(const SplitterParams& params);

    void Separate(std::span<const float> audio, const InferenceObserver& observer) override;

private:
    int OutputDim(int chunk_frames);

    const SplitterParams params_;
    DmlOrtSession session_;
    int probed_output_dim_ = 0;
};

} // namespace zqm::dml
