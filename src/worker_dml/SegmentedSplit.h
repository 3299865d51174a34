#pragma once

#include "worker_dml/DmlMemoryPlan.h"
#include "worker_dml/DmlSplitterState.h"
#include "worker_dml/OutputTrack.h"
#include "worker_dml/StreamingStemWriter.h"

#include <cstdint>
#include <vector>

namespace zqm::dml {

/// Separates a song one segment at a time. A segment is a core with context on both sides, which the model hears and
/// the files do not get. Cores overlap by the cross-fade, and go on for as long as the song really decodes.
class SegmentedSplit {
public:
    /// Opens the tracks' files.
    SegmentedSplit(SplitRun& run, const DmlMemoryPlan& plan, const OutputFolder& folder,
                   std::vector<OutputTrack> tracks);

    void Separate(MaskModel& model, const std::string& package);
    void Finish();

private:
    /// In frames from the start of the song.
    struct Segment {
        std::int64_t read_start;
        std::int64_t core_start;
        std::int64_t core_end;
        std::int64_t read_end;
    };

    void SeparateSegment(MaskModel& model, const Segment& segment, std::span<const float> audio);
    /// Writes the block's frames from `first` up to `end`, as far as it has them.
    void WriteFrames(const SeparatedBlock& block, std::int64_t first, std::int64_t end);
    void ReportProgress(const Segment& segment, float fraction);

    SplitRun& run_;
    const DmlMemoryPlan plan_;
    const std::vector<OutputTrack> tracks_;
    std::vector<StreamingStemWriter> writers_;
    std::vector<float> scratch_;
};

} // namespace zqm::dml
