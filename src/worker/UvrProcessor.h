#pragma once

#include "worker/AudioInput.h"
#include "worker/RealFft.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace zqm {

struct UvrOptions {
    int sample_rate = 44100;
    /// Frames in a patch.
    int window_size = 512;
    /// Frames at each end of a patch for which the model gives no mask.
    int offset = 64;
    int bins = 672;
};

struct UvrSpectrogram {
    InterleavedAudio song;
    /// [frame][channel][row]
    std::vector<Complex> values;
    float peak_magnitude = 0;
    std::int64_t frame_count = 0;
    int patch_count = 0;
};

/// [frame][channel][row]
using UvrMask = std::vector<float>;

/// Left, then right.
using WaveformPair = std::array<std::vector<float>, kStereo>;

struct UvrSeparation {
    WaveformPair primary;
    WaveformPair residual;
};

/// The reverb remover's view of a song: four bands, each transformed at a rate of its own and stacked into one
/// spectrogram, which the model sees in patches. Under a zero mask the residual is the song below 15 kHz to 50 dB.
class UvrProcessor {
public:
    /// Throws std::invalid_argument unless the options leave a patch some frames and suit the four bands.
    explicit UvrProcessor(const UvrOptions& options);

    /// [1, channel, row, frame]
    std::array<std::int64_t, 4> PatchInputShape() const { return {1, kStereo, Rows(), options_.window_size}; }
    std::size_t PatchInputSize() const { return kStereo * Rows() * options_.window_size; }
    std::size_t PatchOutputSize() const { return kStereo * Rows() * Advance(); }

    /// The song is stereo, at the processor's rate.
    UvrSpectrogram PrepareSpectrogram(InterleavedAudio song) const;

    UvrMask AllocatePatchMask(int patch_count) const;
    void FillPatchInput(const UvrSpectrogram& spectrogram, int patch, std::span<float> input) const;
    void StorePatchOutput(std::span<const float> output, int patch, UvrMask& mask) const;
    UvrMask CropMask(UvrMask mask, std::int64_t frame_count) const;

    /// The primary part is the song minus the residual; each channel of both is then limited to a peak of 0.9.
    UvrSeparation ApplyMaskAndInvert(const UvrSpectrogram& spectrogram, const UvrMask& mask,
                                     float aggressiveness) const;

private:
    int Rows() const { return options_.bins + 1; }
    int Advance() const { return options_.window_size - 2 * options_.offset; }

    UvrOptions options_;
};

} // namespace zqm
