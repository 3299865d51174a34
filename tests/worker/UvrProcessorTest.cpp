/*
 * Pins the numbers by which UvrProcessor turns a song into patches for the model and the model's
 * masks back into sound. The tests follow that path: PrepareSpectrogram, FillPatchInput,
 * StorePatchOutput, CropMask and ApplyMaskAndInvert. Tones and bursts at chosen frequencies and
 * times show which channel, row and frame a value belongs to.
 */
#include "worker/UvrProcessor.h"

#include "support/Signals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zqm {
namespace {

const UvrProcessor& Processor() {
    // Built at first use and shared by the tests, which can only call its const methods.
    static const UvrProcessor processor({});
    return processor;
}

std::vector<float> Patch(const UvrSpectrogram& spectrogram, int patch) {
    // Filled with -1 so that a cell which FillPatchInput leaves unwritten shows up, above all in
    // the test of silence.
    std::vector<float> input(Processor().PatchInputSize(), -1.0f);
    Processor().FillPatchInput(spectrogram, patch, input);
    return input;
}

std::vector<float> LeftOf(const std::vector<float>& stereo) {
    std::vector<float> left;
    for (std::size_t i = 0; i < stereo.size(); i += 2)
        left.push_back(stereo[i]);
    return left;
}

/// Without the start and the end, where a tone that is cut off is not band-limited.
std::span<const float> Middle(const std::vector<float>& samples) {
    // Drops 4410 samples at either end, 0.1 s of one channel at 44.1 kHz. The input must hold at
    // least 8820, or the unsigned subtraction wraps.
    return std::span(samples).subspan(4410, samples.size() - 8820);
}

TEST(UvrProcessor, ABurstAppearsAtItsChannelRowAndFrameOfThePatch) {
    constexpr int kFrame = 400;
    // Each tone sits on the centre of a bin of its band, given by that band's rate and transform
    // size. The row is the band's first row plus the bin less the band's first bin: bin 28 of the
    // second band, about 643 Hz, lands in row 85 + 28 - 4 = 109.
    const std::pair<double, int> rows[] = {{10 * 7350.0 / 640, 10},
                                           {28 * 7350.0 / 320, 85 + 28 - 4},
                                           {100 * 14700.0 / 512, 168 + 100 - 17},
                                           {300 * 44100.0 / 960, 367 + 300 - 78}};
    for (const auto& [hertz, row] : rows) {
        std::vector<float> song = test::Tone(hertz, 5 * 44100);
        // Silences the left channel and shapes the right into a burst centred on frame 400, which
        // is 400 * 480 = 192000 samples into the channel.
        for (std::int64_t i = 0; i < std::ssize(song); ++i)
            song[i] *= i % 2 == 0 ? 0 : std::exp(-std::pow((static_cast<double>(i) / 2 - kFrame * 480) / 2000, 2));

        const std::vector<float> patch = Patch(Processor().PrepareSpectrogram({song, 44100}), 1);
        // Patch 1 starts at frame 384 and has 64 columns of context before it, so frame 400 is
        // column 80 of 512. The right channel's 673 rows follow the left's.
        const auto column = [&](int frame) { return patch[(673 + row) * 512 + frame - 384 + 64]; };
        EXPECT_GT(column(kFrame), std::max({column(kFrame - 1), column(kFrame + 1), 0.4f})) << hertz << " Hz";
        EXPECT_FLOAT_EQ(std::ranges::max(patch), 1);
        EXPECT_EQ(std::ranges::max(std::span(patch).first(673 * 512)), 0) << "the left channel is silent";
    }
}

TEST(UvrProcessor, SilenceStaysZero) {
    const std::vector<float> patch = Patch(Processor().PrepareSpectrogram({std::vector<float>(2000), 44100}), 0);
    // Silence has no peak to scale by, and must still give zeros, not NaN.
    EXPECT_EQ(patch, std::vector<float>(patch.size()));
}

TEST(UvrProcessor, UnderAZeroMaskTheResidualIsTheSongInEveryBandAndBetweenThem) {
    for (const double hertz : {60, 440, 650, 1000, 2500, 5000, 14000}) {
        const std::vector<float> song = test::Tone(hertz, 44100);
        const UvrSpectrogram spectrogram = Processor().PrepareSpectrogram({song, 44100});
        const UvrSeparation parts = Processor().ApplyMaskAndInvert(spectrogram, UvrMask(spectrogram.values.size()), 0);
        EXPECT_GT(test::SignalToErrorDb(Middle(parts.residual[0]), Middle(LeftOf(song))), 35) << hertz << " Hz";
    }
}

TEST(UvrProcessor, APatchsMaskActsOnItsChannelAndFramesWithTheAggressivenessOfTheRow) {
    // The mask is raised to a power that grows with the aggressiveness, here 0.6, and is weaker in
    // the low rows: 0.5 becomes about 0.38 at 100 Hz and 0.22 at 8000 Hz.
    for (const auto& [hertz, exponent] : {std::pair{100.0, 1 + 2 * 0.6 / 3}, {8000.0, 1 + 2 * 0.6}}) {
        const std::vector<float> song = test::Tone(hertz, 6 * 44100);
        const UvrSpectrogram spectrogram = Processor().PrepareSpectrogram({song, 44100});
        // A value above 1 must act as 1, since the gain outside the halved frames is expected to
        // be 1.
        std::vector<float> output(Processor().PatchOutputSize(), 7.0f);
        UvrMask mask = Processor().AllocatePatchMask(spectrogram.patch_count);
        Processor().StorePatchOutput(output, 0, mask);
        for (int row = 0; row < 673; ++row)
            std::fill_n(&output[row * 384], 100, 0.5f);
        Processor().StorePatchOutput(output, 1, mask);

        const WaveformPair primary =
            Processor()
                .ApplyMaskAndInvert(spectrogram, Processor().CropMask(mask, spectrogram.frame_count), 0.6f)
                .primary;
        const auto gain = [&](int channel, int first_frame) {
            // Half a second spans about 46 frames, so the window from 400 lies within the halved
            // frames, while those from 320 and 495 lie clear before and after them.
            return test::Rms(std::span(primary[channel]).subspan(first_frame * 480, 441 * 50)) / test::Rms(song);
        };
        EXPECT_NEAR(gain(0, 400), std::pow(0.5, exponent), 0.005) << hertz << " Hz";
        for (const double untouched : {gain(0, 320), gain(0, 495), gain(1, 400)})
            EXPECT_NEAR(untouched, 1, 0.005) << hertz << " Hz";
    }
}

TEST(UvrProcessor, LimitsEachChannelOnItsOwn) {
    const UvrSpectrogram spectrogram = Processor().PrepareSpectrogram({{1.8f, 0.5f, -0.9f, 0.25f}, 44100});
    const WaveformPair primary =
        Processor().ApplyMaskAndInvert(spectrogram, UvrMask(spectrogram.values.size(), 1.0f), 0.05f).primary;
    // The left channel peaks at 1.8 and is halved to reach 0.9. The right one peaks at 0.5 and
    // must not be scaled along with it.
    EXPECT_LT(test::PeakError(primary[0], std::vector{0.9f, -0.45f}), 1e-6);
    EXPECT_LT(test::PeakError(primary[1], std::vector{0.5f, 0.25f}), 1e-6);
}

} // namespace
} // namespace zqm
