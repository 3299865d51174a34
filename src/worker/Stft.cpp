/*
 * Cuts one channel into overlapping windowed frames for a real FFT, and adds such frames back into
 * samples. `Stft` takes frames in any order, since it reads the signal anew for each.
 * `InverseStft` needs them in order, as its sums slide on by one hop with each `AddFrame`, and
 * `Finish` comes last. Both directions apply the window, so the sums are divided by the summed
 * squares of the window.
 */
#include "worker/Stft.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zqm {
namespace {

constexpr float kLeastWeight = 1e-10f;

// With a period of `length` the closing zero falls just past the end: a Hann window of 4 is 0,
// 0.5, 1, 0.5. With `length - 1` both ends are equal, 0.08 for Hamming.
std::vector<float> RaisedCosine(int length, int period, double middle) {
    std::vector<float> window(length);
    for (int i = 0; i < length; ++i)
        window[i] = static_cast<float>(middle - (1 - middle) * std::cos(2 * std::numbers::pi * i / period));
    return window;
}

/// Beyond its ends the signal is mirrored without repeating the edge, again and again when it is short. A single
/// sample has no mirror image.
float Mirrored(const ChannelView& signal, std::int64_t position) {
    const std::int64_t last = signal.Length() - 1;
    if (last < 1)
        return position == 0 && last == 0 ? signal[0] : 0.0f;
    // With 4 samples the pattern repeats every 6: position 5 reads sample 1 and position -2 reads
    // sample 2.
    const std::int64_t folded = std::abs(position) % (2 * last);
    return signal[folded <= last ? folded : 2 * last - folded];
}

void ShiftOut(std::vector<float>& values, int count) {
    // `shift_left` returns the end of what it moved. For a count of the whole size it moves
    // nothing and returns the beginning, so everything is cleared.
    std::fill(std::shift_left(values.begin(), values.end(), count), values.end(), 0.0f);
}

} // namespace

std::vector<float> PeriodicHann(int length) {
    return RaisedCosine(length, length, 0.5);
}

std::vector<float> SymmetricHamming(int length) {
    return RaisedCosine(length, length - 1, 0.54);
}

Stft::Stft(StftShape shape) : shape_(std::move(shape)), fft_(shape_.Size()) {}

std::span<const Complex> Stft::Forward(const ChannelView& signal, std::int64_t frame) {
    const int size = shape_.Size();
    const std::int64_t first = frame * shape_.hop - shape_.Lead();
    const bool inside = first >= 0 && first + size <= signal.Length();
    const std::span<float> samples = fft_.Samples();
    for (int i = 0; i < size; ++i)
        samples[i] = shape_.window[i] * (inside ? signal[first + i] : Mirrored(signal, first + i));
    fft_.Forward();
    return fft_.Bins();
}

InverseStft::InverseStft(StftShape shape, std::int64_t length)
    : shape_(std::move(shape)),
      fft_(shape_.Size()),
      sums_(shape_.Size()),
      weights_(shape_.Size()),
      released_(shape_.Size()),
      lead_left_(shape_.Lead()),
      length_left_(length) {}

std::span<const float> InverseStft::AddFrame() {
    fft_.Backward();
    const std::span<const float> samples = fft_.Samples();
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float window = shape_.window[i];
        sums_[i] += samples[i] * window;
        weights_[i] += window * window;
    }
    return Release(shape_.hop);
}

std::span<const float> InverseStft::Finish() {
    return Release(shape_.Size() - shape_.hop);
}

std::span<const float> InverseStft::Release(int count) {
    const auto size = static_cast<float>(shape_.Size());
    // FFTW's round trip multiplies by the size. Where hardly any window has fallen, dividing by
    // the weight would blow up rounding noise.
    for (int i = 0; i < count; ++i)
        released_[i] = sums_[i] / (size * (weights_[i] > kLeastWeight ? weights_[i] : 1.0f));
    ShiftOut(sums_, count);
    ShiftOut(weights_, count);

    // With a window of 960 and a hop of 480, the lead swallows the whole first release, which
    // returns nothing.
    const int skipped = std::min(count, lead_left_);
    const std::int64_t kept = std::min<std::int64_t>(count - skipped, length_left_);
    lead_left_ -= skipped;
    length_left_ -= kept;
    return std::span(released_).subspan(skipped, kept);
}

} // namespace zqm
