/*
 * Splits a song into a dry part and a reverb part with a spectrogram mask model. The whole song is
 * decoded and turned into a spectrogram, the model runs over it patch by patch to fill a mask, and
 * the processor applies the mask and returns two waveforms, which are interleaved and written to
 * two files. A stop request is checked between the long steps and before each patch.
 */
#include "worker_dml/ReverbRemover.h"

#include "platform/FileName.h"
#include "worker/AudioOutput.h"
#include "worker/SplitError.h"
#include "worker/UvrProcessor.h"
#include "worker_dml/DmlOrtSession.h"

namespace zqm::dml {
namespace {

constexpr UvrOptions kOptions{.sample_rate = 44100, .window_size = 512, .offset = 64, .bins = 672};
constexpr float kAggressiveness = 0.05f;

// One input buffer is refilled for each patch, while the mask is allocated for the full patch
// count up front. Patches together may cover more frames than the song has, so the finished mask
// is cropped to the spectrogram's frame count.
UvrMask RunReverbRemoverPatches(SplitRun& run, DmlOrtSession& session, const UvrProcessor& processor,
                                const UvrSpectrogram& spectrogram) {
    UvrMask mask = processor.AllocatePatchMask(spectrogram.patch_count);
    std::vector<float> input(processor.PatchInputSize());
    for (int patch = 0; patch < spectrogram.patch_count; ++patch) {
        run.CheckStop();
        processor.FillPatchInput(spectrogram, patch, input);
        const ModelOutput output = session.Run(input, processor.PatchInputShape());
        // The element count is checked against one patch's size before the values go into the
        // mask.
        processor.StorePatchOutput(RequireElementCount(output, processor.PatchOutputSize(), "DML reverb-remover"),
                                   patch, mask);
        // Counts finished patches: after the first of 4 the fraction is 0.25, after the last it is
        // 1.
        run.ReportInference(static_cast<float>(patch + 1) / static_cast<float>(spectrogram.patch_count),
                            "DirectML reverb-remover inference in progress.");
    }
    return processor.CropMask(std::move(mask), spectrogram.frame_count);
}

UvrSeparation RunReverbRemoverModel(SplitRun& run) {
    run.Report(3, "Loading DirectML model.");
    DmlOrtSession session({.log_id = "ZqmReverbRemoverDml"}, run.Params());
    run.CheckStop();
    std::optional<InterleavedAudio> song =
        DecodeWholeSongThatFits(kReverbRemoverAppetite, run.Params(), kOptions.sample_rate);
    if (!song)
        throw SplitError("Failed to decode input audio for DirectML reverb-remover.");
    run.Report(5, "Audio decoded.");
    run.CheckStop();

    const UvrProcessor processor(kOptions);
    // The decoded song is handed over here and must not be read afterwards; the later steps need
    // only the spectrogram.
    const UvrSpectrogram spectrogram = processor.PrepareSpectrogram(std::move(*song));
    run.Report(8, "Spectrogram prepared.");
    const UvrMask mask = RunReverbRemoverPatches(run, session, processor, spectrogram);
    return processor.ApplyMaskAndInvert(spectrogram, mask, kAggressiveness);
}

// The separation keeps left and right apart, whereas the audio writer takes alternating samples.
std::vector<float> InterleaveStereo(const WaveformPair& channels) {
    std::vector<float> interleaved;
    AppendStereo(channels[0], channels[1], interleaved);
    return interleaved;
}

} // namespace

// The model always works on the whole song, so a positive chunk size is refused rather than
// ignored.
void ReverbRemoverDmlSplitter::Validate(const SplitterParams& params) const {
    if (params.chunk_size > 0)
        throw SplitError("DirectML reverb-remover does not accept chunk_size.");
}

void ReverbRemoverDmlSplitter::Split(SplitRun& run) {
    const SplitterParams& params = run.Params();
    const UvrSeparation separation = RunReverbRemoverModel(run);
    run.CheckStop();

    const OutputFolder folder(params);
    // Only the name without folder and extension is used: "music/song.mp3" gives out_noreverb_song
    // and out_reverb_song.
    const std::string song_name = platform::ShortenForFileName(std::filesystem::path(params.input_audio).stem());
    run.Report(96, "Saving no-reverb output.");
    WriteInterleavedAudioFile(folder.File("out_noreverb_" + song_name), InterleaveStereo(separation.primary),
                              kOptions.sample_rate, kStereo, "Failed to write no-reverb output: ");
    run.Report(98, "Saving reverb output.");
    WriteInterleavedAudioFile(folder.File("out_reverb_" + song_name), InterleaveStereo(separation.residual),
                              kOptions.sample_rate, kStereo, "Failed to write reverb output: ");
}

} // namespace zqm::dml
