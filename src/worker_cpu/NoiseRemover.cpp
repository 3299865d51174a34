/*
 * Cleans a song in overlapping windows of 4 s and writes the result as it goes. For each window
 * and channel, the samples give mel features, the model turns these into a mask for each STFT bin,
 * and the masked bins go back to samples. The edges of a window are discarded where it meets
 * another, so the parts that are kept join without a gap. The song's end is found by reading, not
 * from the length the file claims.
 */
#include "worker_cpu/NoiseRemover.h"

#include "worker/AudioInput.h"
#include "worker/AudioOutput.h"
#include "worker/SplitError.h"
#include "worker_cpu/MelFeatures.h"
#include "worker_dml/DmlOrtSession.h"

#include <algorithm>

namespace zqm::cpu {
namespace {

constexpr int kSampleRate = MelFeatures::kSampleRate;
constexpr std::int64_t kWindowFrames = 4 * kSampleRate;
/// Dropped wherever a window meets another.
constexpr std::int64_t kEdgeFrames = kSampleRate / 2;
// A window starts 3 s after the one before. The first keeps 0 to 3.5 s, and the second, which
// starts at 3 s, keeps 3.5 to 6.5 s of the song.
constexpr std::int64_t kAdvanceFrames = kWindowFrames - 2 * kEdgeFrames;
constexpr float kSampleScale = 32768;

/// [1, frames, 180] to a real mask, [1, frames, 961].
class NoiseModel {
public:
    explicit NoiseModel(const SplitterParams& params) : session_({.log_id = "ZqmNoiseRemover"}, params) {}

    /// Always a whole window: what the signal lacks of one is silence.
    std::vector<float> Clean(const ChannelView& signal) {
        std::vector<float> samples(kWindowFrames);
        // The features expect the scale of 16-bit integers. A signal longer than the window is
        // cut, which drops the extra frame that ReadWindow fetches.
        for (std::int64_t i = 0, end = std::min(signal.Length(), kWindowFrames); i < end; ++i)
            samples[i] = signal[i] * kSampleScale;

        InverseStft inverse(shape_, kWindowFrames);
        const std::size_t bins = inverse.Bins().size();
        const std::int64_t frames = shape_.FrameCount(kWindowFrames);
        const std::span<const float> masks = dml::RequireElementCount(
            session_.RunFrames(features_.Compute(samples), MelFeatures::kWidth), frames * bins, "noise-remover");

        std::vector<float> cleaned;
        const auto append = [&](std::span<const float> more) {
            cleaned.insert(cleaned.end(), more.begin(), more.end());
        };
        for (std::int64_t frame = 0; frame < frames; ++frame) {
            // The mask is real, so it changes a bin's size but leaves its phase unless it is
            // negative. Dividing by the sample scale brings the result back to the range of the
            // input.
            std::ranges::transform(stft_.Forward({samples}, frame), masks.subspan(frame * bins, bins),
                                   inverse.Bins().begin(),
                                   [](Complex bin, float mask) { return bin * (mask / kSampleScale); });
            append(inverse.AddFrame());
        }
        append(inverse.Finish());
        return cleaned;
    }

private:
    dml::DmlOrtSession session_;
    // Must stay declared above the two members below, which are initialised from it in order of
    // declaration.
    const StftShape shape_{.window = SymmetricHamming(1920), .hop = 384, .centred = false};
    Stft stft_{shape_};
    MelFeatures features_{shape_};
};

/// With one frame more, which tells whether the song goes on.
std::span<const float> ReadWindow(AudioRangeReader& reader, std::int64_t first_frame) {
    const std::span<const float> window = reader.DecodeAudioRange(first_frame, kWindowFrames + 1);
    if (window.empty())
        throw SplitError("Failed to decode input audio for noise-remover.");
    return window;
}

// A song of 5 s takes two windows: the first gives 3.5 s, and the second holds the 2 s from 3 s on
// and gives all but its first 0.5 s.
void CleanSong(dml::SplitRun& run, NoiseModel& model, AudioRangeReader& reader, AudioStreamWriter& writer) {
    // Serves the progress only. An unknown length becomes 0, which the lower bound of 1 below
    // keeps out of the division.
    const double claimed_frames = ProbeAudioSeconds(run.Params().input_audio).value_or(0) * kSampleRate;
    for (std::int64_t start = 0;; start += kAdvanceFrames) {
        run.CheckStop();
        const std::span<const float> window = ReadWindow(reader, start);
        const bool last = StereoFrames(window) <= kWindowFrames;
        // A window that is not the last has more than 4 s after its start, so the next one holds
        // more than 1 s and always reaches past the edge it drops.
        const std::int64_t keep_from = start == 0 ? 0 : kEdgeFrames;
        // The last window ends where the song does, so the silence that fills it up is not
        // written.
        const std::int64_t keep_to = last ? StereoFrames(window) : kWindowFrames - kEdgeFrames;

        std::vector<float> cleaned;
        AppendStereo(model.Clean({window, 0, kStereo}), model.Clean({window, 1, kStereo}), cleaned);
        writer.Write(std::span(cleaned).subspan(keep_from * kStereo, (keep_to - keep_from) * kStereo));

        const double fraction = last ? 1 : static_cast<double>(start + keep_to) / std::max(claimed_frames, 1.0);
        run.ReportInference(static_cast<float>(fraction), "Noise-remover inference in progress.");
        if (last)
            return;
    }
}

} // namespace

void NoiseRemoverSplitter::Split(dml::SplitRun& run) {
    const SplitterParams& params = run.Params();
    run.Report(3, "Loading model.");
    NoiseModel model(params);
    AudioRangeReader reader(params.input_audio, kSampleRate);
    // The result is dropped on purpose: input that cannot be decoded fails here, before the output
    // is opened. CleanSong reads this window again.
    ReadWindow(reader, 0);
    run.Report(5, "Audio decoded.");

    const OutputFolder folder(params);
    AudioStreamWriter writer(folder.File("cleaned"), kSampleRate, kStereo, "Failed to write cleaned output: ");
    CleanSong(run, model, reader, writer);
    run.Report(98, "Saving cleaned output.");
    writer.Finish();
}

} // namespace zqm::cpu
