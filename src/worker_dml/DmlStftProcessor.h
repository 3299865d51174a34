#pragma once

#include "worker/AudioInput.h"
#include "worker/Stft.h"

#include <cstdint>
#include <span>
#include <vector>

namespace zqm::dml {

inline constexpr int kSampleRate = 44100;
inline constexpr int kFftSize = 2048;
inline constexpr int kFreqBins = kFftSize / 2 + 1;
/// Floats in one frame of a spectrum or a mask, laid out [bin][channel][re, im].
inline constexpr int kFeatureDim = kFreqBins * kStereo * 2;

/// Takes one stretch of stereo audio to the frames that the mask models work on, and each source's masked frames back.
class DmlStftProcessor {
public:
    DmlStftProcessor(std::span<const float> audio, int hop_length, int sources);

    std::int64_t FrameCount() const { return shape_.FrameCount(StereoFrames(audio_)); }

    void Forward(std::int64_t frame, std::span<float> spectrum);

    /// Makes mixture x mask the source's next frame.
    void ApplyMask(int source, std::span<const float> mixture, std::span<const float> mask);

    /// Transforms that frame back and appends the interleaved samples that it finishes.
    void Inverse(int source, std::vector<float>& audio);

    /// Appends the rest, after the last frame.
    void Finish(int source, std::vector<float>& audio);

private:
    InverseStft& InverseOf(int source, int channel) { return inverses_[source * kStereo + channel]; }

    std::span<const float> audio_;
    StftShape shape_;
    Stft forward_;
    std::vector<InverseStft> inverses_;
};

} // namespace zqm::dml
