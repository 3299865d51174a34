#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// Test signals and their comparison. Samples are interleaved floats.
namespace test {

/// White noise within -0.5..0.5, different in each channel.
std::vector<float> SeededNoise(std::int64_t frames, int channels = 2, unsigned seed = 1);

/// The same sine in every channel.
std::vector<float> Tone(double hertz, std::int64_t frames, int sample_rate = 44100, int channels = 2,
                        float amplitude = 0.5f);

/// The largest difference; infinite when the lengths differ or a sample is not a number.
float PeakError(std::span<const float> actual, std::span<const float> expected);

double Rms(std::span<const float> samples);

/// The level of `expected` over that of the difference, across the length that both have.
double SignalToErrorDb(std::span<const float> actual, std::span<const float> expected);

} // namespace test
