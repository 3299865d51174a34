#pragma once

#include "worker_dml/MaskSplitter.h"

namespace zqm::dml {

/// "vocals" is what the model extracts, and "instrumental" the rest of the song, clamped to -1..1.
class TwoTrackSplitter : public MaskSplitter {
protected:
    using MaskSplitter::MaskSplitter;

private:
    void Validate(const SplitterParams& params) const final;
    std::vector<OutputTrack> Tracks(const SplitterParams& params) const final;
    void SaveTracks(SplitRun& run, std::span<SpooledTrack> tracks) const final;
    void ReportSavingSegments(SplitRun& run) const final;
};

/// Audio track separation: all voices against the accompaniment.
class BsRoformerEp368Sdr129628DmlSplitter final : public TwoTrackSplitter {
public:
    BsRoformerEp368Sdr129628DmlSplitter();

private:
    std::unique_ptr<MaskModel> LoadModel(const SplitterParams& params) const override;
};

/// The lead voice against the backing voices and the accompaniment.
class LeadBackingVocalsDmlSplitter final : public TwoTrackSplitter {
public:
    LeadBackingVocalsDmlSplitter();

private:
    std::unique_ptr<MaskModel> LoadModel(const SplitterParams& params) const override;
};

} // namespace zqm::dml
