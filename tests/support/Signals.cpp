/*
 * Makes repeatable interleaved test signals and measures how far one signal lies from another. The
 * generators size their buffers as frames times channels, while the comparisons see only flat
 * spans, so both sides must be interleaved alike.
 */
#include "support/Signals.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <numeric>
#include <random>

namespace test {

std::vector<float> SeededNoise(std::int64_t frames, int channels, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> sample(-0.5f, 0.5f);
    std::vector<float> samples(frames * channels);
    std::generate(samples.begin(), samples.end(), [&] { return sample(random); });
    return samples;
}

std::vector<float> Tone(double hertz, std::int64_t frames, int sample_rate, int channels, float amplitude) {
    std::vector<float> samples(frames * channels);
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        // The phase comes from the frame number instead of a running sum, so rounding does not
        // build up over a long tone.
        const double phase = 2 * std::numbers::pi * hertz * static_cast<double>(frame) / sample_rate;
        std::fill_n(samples.begin() + frame * channels, channels, amplitude * static_cast<float>(std::sin(phase)));
    }
    return samples;
}

float PeakError(std::span<const float> actual, std::span<const float> expected) {
    constexpr float kInfinite = std::numeric_limits<float>::infinity();
    if (actual.size() != expected.size())
        return kInfinite;
    float peak = 0;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        const float error = std::abs(actual[i] - expected[i]);
        // std::max would keep the old peak when compared with NaN, and the bad sample would go
        // unnoticed.
        if (std::isnan(error))
            return kInfinite;
        peak = std::max(peak, error);
    }
    return peak;
}

double Rms(std::span<const float> samples) {
    // The start value 0.0 makes the sum a double; an int 0 would cut it down to whole numbers at
    // each step.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return samples.empty() ? 0 : std::sqrt(energy / static_cast<double>(samples.size()));
}

double SignalToErrorDb(std::span<const float> actual, std::span<const float> expected) {
    std::vector<float> error(std::min(actual.size(), expected.size()));
    expected = expected.first(error.size());
    std::transform(expected.begin(), expected.end(), actual.begin(), error.begin(), std::minus());
    // An RMS of 0.5 over an error of 0.005 gives 40 dB; equal signals that are not silent give
    // infinity.
    return 20 * std::log10(Rms(expected) / Rms(error));
}

} // namespace test
