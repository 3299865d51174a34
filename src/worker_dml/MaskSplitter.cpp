/*
 * The memory plan picks one of two routes to the same tracks. On the first, the whole song is
 * decoded, the model's blocks are spooled track by track, and the derived class's SaveTracks turns
 * the spools into files. On the second, a SegmentedSplit opens the files at once, fills them
 * segment by segment and closes them in Finish. Derived classes supply the model, the track list
 * and the saving steps.
 */
#include "worker_dml/MaskSplitter.h"

#include "worker/AudioOutput.h"
#include "worker/SplitError.h"
#include "worker_dml/DmlStftProcessor.h"
#include "worker_dml/SegmentedSplit.h"

namespace zqm::dml {

void MaskSplitter::Split(SplitRun& run) {
    run.Report(3, "Loading DirectML model.");
    const std::unique_ptr<MaskModel> model = LoadModel(run.Params());
    const DmlMemoryPlan plan = PlanDmlMemory(Package(), appetite_, run.Params());
    LogDmlMemoryPlan(plan);

    if (plan.pipeline == DmlMemoryPlan::Pipeline::full_song) {
        SplitWholeSong(run, *model);
        return;
    }
    SegmentedSplit segments(run, plan, OutputFolder(run.Params()), Tracks(run.Params()));
    segments.Separate(*model, Package());
    ReportSavingSegments(run);
    segments.Finish();
}

void MaskSplitter::SplitWholeSong(SplitRun& run, MaskModel& model) const {
    const SplitterParams& params = run.Params();
    const std::optional<InterleavedAudio> song = DecodeAudioFile(params.input_audio, kSampleRate);
    if (!song)
        throw SplitError("Failed to decode input audio for DirectML inference.");
    run.Report(5, "Audio decoded.");
    run.CheckStop();

    const OutputFolder folder(params);
    std::vector<SpooledTrack> tracks;
    for (const OutputTrack& track : Tracks(params))
        tracks.emplace_back(track, folder.File(track.name));

    std::vector<float> scratch;
    // One scratch buffer serves all tracks, so each Append must have spooled its samples before
    // the next track's render overwrites them.
    const auto spool = [&](const SeparatedBlock& block) {
        for (SpooledTrack& track : tracks)
            track.Append(block, scratch);
    };
    const auto report = [&](float fraction) { run.ReportInference(fraction, "DirectML model inference in progress."); };
    model.Separate(song->samples, {spool, report, [&] { run.CheckStop(); }});
    run.CheckStop();
    SaveTracks(run, tracks);
}

} // namespace zqm::dml
