#pragma once

#include "worker/Stft.h"

#include <span>
#include <vector>

namespace zqm::cpu {

/// What the noise remover's model sees of 48 kHz audio: for each frame 60 log mel energies in the Kaldi manner, then
/// their first and their second deltas.
class MelFeatures {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kBands = 60;
    static constexpr int kWidth = 3 * kBands;

    /// The frames of `shape` are not centred, and at most 2048 samples long.
    explicit MelFeatures(StftShape shape);

    /// [frame][kWidth], for samples on the scale of 16-bit integers.
    std::vector<float> Compute(std::span<const float> samples);

private:
    struct Triangle {
        std::size_t first_bin = 0;
        std::vector<float> weights;
    };

    static Triangle MakeTriangle(int band);
    void ComputeEnergies(std::span<const float> frame, std::span<float> energies);

    StftShape shape_;
    RealFft fft_;
    std::vector<Triangle> triangles_;
};

} // namespace zqm::cpu
