#pragma once

#include "worker/RealFft.h"

#include <cstdint>
#include <span>
#include <vector>

/// The short-time Fourier transform, a frame at a time, so that no caller need hold a song's spectrogram. Forward and
/// back, a signal returns to within float rounding.
namespace zqm {

std::vector<float> PeriodicHann(int length);
std::vector<float> SymmetricHamming(int length);

struct StftShape {
    /// As long as the transform.
    std::vector<float> window;
    int hop = 0;
    /// Frame t has its middle at sample t x hop, and the signal is mirrored at both ends; otherwise it begins there.
    bool centred = true;

    int Size() const { return static_cast<int>(window.size()); }
    int Lead() const { return centred ? Size() / 2 : 0; }
    std::int64_t FrameCount(std::int64_t samples) const { return (samples + 2 * Lead() - Size()) / hop + 1; }
};

/// One channel of interleaved samples.
struct ChannelView {
    std::span<const float> samples;
    int channel = 0;
    int channels = 1;

    std::int64_t Length() const { return std::ssize(samples) / channels; }
    float operator[](std::int64_t position) const { return samples[position * channels + channel]; }
};

class Stft {
public:
    explicit Stft(StftShape shape);

    /// The unscaled bins of one frame, valid until the next call.
    std::span<const Complex> Forward(const ChannelView& signal, std::int64_t frame);

private:
    StftShape shape_;
    RealFft fft_;
};

/// Weighted overlap-add of one channel. Returned samples are valid until the next call.
class InverseStft {
public:
    /// The calls yield `length` samples in all, given the frames of a signal that long.
    InverseStft(StftShape shape, std::int64_t length);

    /// To be filled, every one, before each `AddFrame`.
    std::span<Complex> Bins() { return fft_.Bins(); }

    /// Returns the samples that no later frame will touch.
    std::span<const float> AddFrame();
    /// Returns the rest.
    std::span<const float> Finish();

private:
    std::span<const float> Release(int count);

    StftShape shape_;
    RealFft fft_;
    std::vector<float> sums_;
    std::vector<float> weights_;
    std::vector<float> released_;
    int lead_left_;
    std::int64_t length_left_;
};

} // namespace zqm
