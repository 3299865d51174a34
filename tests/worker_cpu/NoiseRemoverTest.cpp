/*
 * Checks the mel features against a slow direct calculation, and a whole noise removal job against
 * its own input. FeaturesOf runs the real feature code on uncentred frames of 1920 samples, 384
 * apart, and each frame yields 180 values: 60 log energies, then 60 deltas, then 60 second deltas.
 * LogMelEnergy recomputes a single energy for comparison.
 */
#include "support/Signals.h"
#include "worker/SplitterJob.h"
#include "worker/WorkerProcess.h"
#include "worker_cpu/MelFeatures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <numeric>

namespace zqm::cpu {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

std::vector<float> FeaturesOf(const std::vector<float>& samples) {
    return MelFeatures({.window = SymmetricHamming(1920), .hop = 384, .centred = false}).Compute(samples);
}

/// Straight from the definition, without a fast transform.
double LogMelEnergy(std::span<const float> frame, int band) {
    const auto mel = [](double hertz) { return 1127 * std::log(1 + hertz / 700); };
    // Corners 0 to 61 are evenly spaced in mel from 20 to 24000 Hz. A band rises from its own
    // corner, peaks at the next and is back at zero at the one after, so band 59 ends at corner
    // 61.
    const auto corner = [&](int index) { return mel(20) + index * (mel(24000) - mel(20)) / 61; };
    const double mean = std::accumulate(frame.begin(), frame.end(), 0.0) / 1920;
    double energy = 0;
    // Bin 1024 would lie at 24000 Hz, the last corner, where the weight is zero, so it can be left
    // out.
    for (int bin = 0; bin < 1024; ++bin) {
        const double at = mel(bin * 48000.0 / 2048);
        const double weight = std::min(at - corner(band), corner(band + 2) - at) / (corner(1) - corner(0));
        std::complex<double> sum;
        // Outside the triangle the weight is not positive and the sum stays zero, so a negative
        // weight adds nothing to the energy.
        for (int i = 0; weight > 0 && i < 1920; ++i) {
            // The first sample serves as its own predecessor.
            const double emphasised = (frame[i] - mean) - 0.97 * (frame[std::max(i - 1, 0)] - mean);
            sum += emphasised * (0.54 - 0.46 * std::cos(kTurn * i / 1919)) * std::polar(1.0, -kTurn * bin * i / 2048);
        }
        energy += weight * std::norm(sum);
    }
    return std::log(energy);
}

TEST(MelFeatures, EnergiesFollowTheirDefinition) {
    // Three hops past the first window make exactly four frames. The offset of 5000 added below
    // gives the subtraction of the mean something to remove.
    std::vector<float> samples = test::SeededNoise(1920 + 3 * 384, 1);
    for (float& sample : samples)
        sample = 3000 * sample + 5000;

    const std::vector<float> features = FeaturesOf(samples);
    ASSERT_EQ(features.size(), 4U * 180);
    for (const int band : {0, 1, 30, 59})
        EXPECT_NEAR(features[2 * 180 + band], LogMelEnergy(std::span(samples).subspan(768, 1920), band), 1e-3) << band;
}

TEST(MelFeatures, DeltasAreSlopesWithTheEdgesRepeated) {
    // Each frame is the one before it times e^0.05, so every log energy rises by 0.1 a frame.
    const std::vector<float> period = test::SeededNoise(384, 1);
    std::vector<float> samples(1920 + 11 * 384);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 1000 * period[i % 384] * std::exp(0.05f * static_cast<float>(i) / 384);

    const std::vector<float> features = FeaturesOf(samples);
    // The expected values match a slope fitted over two frames on each side. At frame 0 the delta
    // is (1 x 0.1 + 2 x 0.2) / 10 = 0.05; frames 1 and 2 give 0.08 and 0.1, so the second delta is
    // (0.03 + 2 x 0.05) / 10 = 0.013.
    for (const auto& [frame, delta, second_delta] : {std::tuple{0, 0.05, 0.013}, {6, 0.1, 0.0}, {11, 0.05, -0.013}}) {
        EXPECT_NEAR(features[frame * 180 + 60 + 40], delta, 1e-4) << frame;
        EXPECT_NEAR(features[frame * 180 + 120 + 40], second_delta, 1e-4) << frame;
    }
}

TEST(NoiseRemover, DropsHalfASecondWhereWindowsMeetAndNowhereElse) {
    const std::vector<float> song = test::SeededNoise(9 * 48000);
    test::SplitterJob job(ModelKind::noise_remover, test::TestModel("edgeless_noise"), song, {48000, 2});
    ASSERT_TRUE(job.Run()) << job.events.back();

    const std::vector<float> cleaned = job.Track("cleaned");
    // Half a second is 24000 stereo frames. The silence is checked up to 20000 and the untouched
    // song from 24000, which leaves the transition between them open.
    EXPECT_EQ(test::Rms(std::span(cleaned).first(2 * 20000)), 0);
    EXPECT_LT(test::PeakError(std::span(cleaned).subspan(2 * 24000), std::span(song).subspan(2 * 24000)), 1e-4);
}

} // namespace
} // namespace zqm::cpu
