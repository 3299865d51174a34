#include "worker_dml/DmlStftProcessor.h"

#include "worker/SplitError.h"

namespace zqm::dml {
namespace {

constexpr int RealPartAt(int bin, int channel) {
    return (bin * kStereo + channel) * 2;
}

} // namespace

DmlStftProcessor::DmlStftProcessor(std::span<const float> audio, int hop_length, int sources)
    : audio_(audio), shape_{PeriodicHann(kFftSize), hop_length}, forward_(shape_) {
    if (StereoFrames(audio) < 1)
        throw SplitError("Invalid audio shape for STFT.");
    inverses_.reserve(sources * kStereo);
    for (int i = 0; i < sources * kStereo; ++i)
        inverses_.emplace_back(shape_, StereoFrames(audio));
}

void DmlStftProcessor::Forward(std::int64_t frame, std::span<float> spectrum) {
    for (int channel = 0; channel < kStereo; ++channel) {
        const std::span<const Complex> bins = forward_.Forward({audio_, channel, kStereo}, frame);
        for (int bin = 0; bin < kFreqBins; ++bin) {
            spectrum[RealPartAt(bin, channel)] = bins[bin].real();
            spectrum[RealPartAt(bin, channel) + 1] = bins[bin].imag();
        }
    }
}

void DmlStftProcessor::ApplyMask(int source, std::span<const float> mixture, std::span<const float> mask) {
    // Spelt out, because the product of two std::complex checks for infinities and cannot be vectorised.
    const auto product = [&](int at) {
        return Complex(mixture[at] * mask[at] - mixture[at + 1] * mask[at + 1],
                       mixture[at] * mask[at + 1] + mixture[at + 1] * mask[at]);
    };
    const std::span<Complex> left = InverseOf(source, 0).Bins();
    const std::span<Complex> right = InverseOf(source, 1).Bins();
    for (int bin = 0; bin < kFreqBins; ++bin) {
        left[bin] = product(RealPartAt(bin, 0));
        right[bin] = product(RealPartAt(bin, 1));
    }
}

void DmlStftProcessor::Inverse(int source, std::vector<float>& audio) {
    AppendStereo(InverseOf(source, 0).AddFrame(), InverseOf(source, 1).AddFrame(), audio);
}

void DmlStftProcessor::Finish(int source, std::vector<float>& audio) {
    AppendStereo(InverseOf(source, 0).Finish(), InverseOf(source, 1).Finish(), audio);
}

} // namespace zqm::dml
