/*
 * Turns audio into rows of 180 floats, one row per frame. Each frame is windowed, transformed and
 * summed under 60 triangles into log energies, which fill the first third of its row. Two passes
 * over the finished rows then fill the other thirds. The FFT buffer is a member and is reused for
 * each frame, so one object cannot compute on two threads at once.
 */
#include "worker_cpu/MelFeatures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace zqm::cpu {
namespace {

constexpr int kFftSize = 2048;
constexpr float kPreEmphasis = 0.97f;
constexpr double kLowestHertz = 20;

double Mel(double hertz) {
    return 1127 * std::log(1 + hertz / 700);
}

/// Fills the bands after `column` with the slope of those at `column`, over two frames on each side.
void AppendDeltas(std::span<float> features, int column) {
    const std::int64_t frames = std::ssize(features) / MelFeatures::kWidth;
    // Clamping the frame repeats the first and last rows beyond the ends, so even a single frame
    // has neighbours, and its deltas are 0.
    const auto at = [&](std::int64_t frame, int index) -> float& {
        return features[std::clamp<std::int64_t>(frame, 0, frames - 1) * MelFeatures::kWidth + index];
    };
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        for (int i = column; i < column + MelFeatures::kBands; ++i) {
            // The 10 makes this a slope per frame: a band that rises by 1 each frame gives (2 + 2
            // * 4) / 10 = 1.
            at(frame, i + MelFeatures::kBands) =
                (at(frame + 1, i) - at(frame - 1, i) + 2 * (at(frame + 2, i) - at(frame - 2, i))) / 10;
        }
    }
}

} // namespace

MelFeatures::MelFeatures(StftShape shape) : shape_(std::move(shape)), fft_(kFftSize) {
    for (int band = 0; band < kBands; ++band)
        triangles_.push_back(MakeTriangle(band));
}

std::vector<float> MelFeatures::Compute(std::span<const float> samples) {
    const std::int64_t frames = shape_.FrameCount(std::ssize(samples));
    std::vector<float> features(frames * kWidth);
    for (std::int64_t frame = 0; frame < frames; ++frame) {
        ComputeEnergies(samples.subspan(frame * shape_.hop, shape_.Size()),
                        std::span(features).subspan(frame * kWidth, kBands));
    }
    // The order matters: the second call takes its input from the bands that the first has just
    // written.
    AppendDeltas(features, 0);
    AppendDeltas(features, kBands);
    return features;
}

MelFeatures::Triangle MelFeatures::MakeTriangle(int band) {
    // Sixty triangles, each reaching to its neighbours' centres, need 61 equal steps between the
    // two end frequencies.
    const double spacing = (Mel(kSampleRate / 2.0) - Mel(kLowestHertz)) / (kBands + 1);
    const double centre = Mel(kLowestHertz) + (band + 1) * spacing;
    Triangle triangle;
    // The bin at half the sample rate is left out, as the last triangle has fallen to zero there.
    for (int bin = 0; bin < kFftSize / 2; ++bin) {
        const double weight = 1 - std::abs(Mel(static_cast<double>(bin) * kSampleRate / kFftSize) - centre) / spacing;
        if (weight > 0)
            triangle.weights.push_back(static_cast<float>(weight));
        else if (triangle.weights.empty())
            ++triangle.first_bin;
    }
    return triangle;
}

void MelFeatures::ComputeEnergies(std::span<const float> frame, std::span<float> energies) {
    const auto mean = static_cast<float>(std::accumulate(frame.begin(), frame.end(), 0.0) / shape_.Size());
    const std::span<float> input = fft_.Samples();
    // A frame of 1920 samples leaves 128 of the 2048 to be cleared. A longer frame would not fit.
    std::ranges::fill(input.subspan(frame.size()), 0.0f);
    for (std::size_t i = 0; i < frame.size(); ++i) {
        // The first sample has no predecessor and serves as its own.
        const float previous = frame[i == 0 ? 0 : i - 1];
        input[i] = shape_.window[i] * (frame[i] - mean - kPreEmphasis * (previous - mean));
    }
    fft_.Forward();

    std::ranges::transform(triangles_, energies.begin(), [this](const Triangle& triangle) {
        const Complex* bin = &fft_.Bins()[triangle.first_bin];
        float energy = 0;
        for (const float weight : triangle.weights)
            energy += weight * std::norm(*bin++);
        // The floor keeps the logarithm of a silent band finite, at about -15.9.
        return std::log(std::max(energy, std::numeric_limits<float>::epsilon()));
    });
}

} // namespace zqm::cpu
