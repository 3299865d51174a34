#pragma once

#include "worker_dml/MaskSplitter.h"

namespace zqm::dml {

/// Whether a `sw6_mix_mode` asks for the four mixes as well as the stems.
bool ParseSw6MixMode(const std::string& mode);

/// Six stems and, on request, four mixes that each leave one of them out.
class BsRoformerSw6StreamDmlSplitter final : public MaskSplitter {
public:
    BsRoformerSw6StreamDmlSplitter();

private:
    void Validate(const SplitterParams& params) const override;
    std::unique_ptr<MaskModel> LoadModel(const SplitterParams& params) const override;
    std::vector<OutputTrack> Tracks(const SplitterParams& params) const override;
    void SaveTracks(SplitRun& run, std::span<SpooledTrack> tracks) const override;
    void ReportSavingSegments(SplitRun& run) const override;
};

} // namespace zqm::dml
