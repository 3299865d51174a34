#pragma once

#include "worker_dml/DmlMemoryPlan.h"
#include "worker_dml/DmlSplitterState.h"
#include "worker_dml/OutputTrack.h"
#include "worker_dml/SpooledTrack.h"

#include <memory>
#include <span>
#include <vector>

namespace zqm::dml {

/// The job of the three mask models: load, plan the memory, then separate the song at once or in segments.
class MaskSplitter : public DmlSplitterState {
protected:
    MaskSplitter(std::string package, const MemoryAppetite& appetite)
        : DmlSplitterState(std::move(package)), appetite_(appetite) {}

    virtual std::unique_ptr<MaskModel> LoadModel(const SplitterParams& params) const = 0;
    virtual std::vector<OutputTrack> Tracks(const SplitterParams& params) const = 0;

    /// Saves a whole song's tracks, in the order of `Tracks`, and reports the progress of that.
    virtual void SaveTracks(SplitRun& run, std::span<SpooledTrack> tracks) const = 0;
    /// The progress event before the files of a segmented run are finished.
    virtual void ReportSavingSegments(SplitRun& run) const = 0;

private:
    void Split(SplitRun& run) final;
    void SplitWholeSong(SplitRun& run, MaskModel& model) const;

    MemoryAppetite appetite_;
};

} // namespace zqm::dml
