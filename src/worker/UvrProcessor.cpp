/*
 * Turns a stereo song into a stacked spectrogram, hands it to a model in overlapping patches and
 * uses the resulting mask to split the song in two. The order is `PrepareSpectrogram`,
 * `AllocatePatchMask` with its patch count, `FillPatchInput` and `StorePatchOutput` for each
 * patch, then `CropMask` and `ApplyMaskAndInvert`. The processor keeps nothing but its options, so
 * the spectrogram and the mask carry all state between the calls. Only the residual is
 * synthesised, band by band; the primary part is what the song has left.
 */
#include "worker/UvrProcessor.h"

#include "worker/SplitError.h"
#include "worker/Stft.h"

#include <algorithm>
#include <cmath>

namespace zqm {
namespace {

struct BinRange {
    int first = 0;
    int last = 0;

    /// 0 up to the first bin, 1 from the last.
    double Ramp(double bin) const { return std::clamp((bin - first) / (last - first), 0.0, 1.0); }
    // An empty range stands for no fade. It must not reach `Ramp`, which would divide by zero.
    bool IsEmpty() const { return first == last; }
};

// `kept` includes both its ends, and its bins fill the rows of the stack from `first_row` on: bins
// 0 to 84 make 85 rows, so the next band begins at row 85.
struct Band {
    int sample_rate;
    int hop;
    int fft_size;
    int first_row;
    BinRange kept;
    BinRange fade_in;
    BinRange fade_out;

    StftShape Shape() const { return {PeriodicHann(fft_size), hop}; }
    int RowCount() const { return kept.last - kept.first + 1; }
    double HertzPerBin() const { return static_cast<double>(sample_rate) / fft_size; }

    // `bin` may be a fraction when it stands for another band's frequency. In the lowest band, bin
    // 39 is halfway through the fade from 25 to 53 and weighs 0.5.
    double Weight(double bin) const {
        if (bin < kept.first || bin > kept.last)
            return 0;
        return (fade_in.IsEmpty() ? 1 : fade_in.Ramp(bin)) * (fade_out.IsEmpty() ? 1 : 1 - fade_out.Ramp(bin));
    }
};

/// Every band's hop lasts equally long, so that their frames line up.
constexpr std::array kBands{
    Band{7350, 80, 640, 0, {0, 84}, {}, {25, 53}},
    Band{7350, 80, 320, 85, {4, 86}, {12, 25}, {31, 62}},
    Band{14700, 160, 512, 168, {17, 215}, {24, 48}, {139, 210}},
    Band{44100, 480, 960, 367, {78, 382}, {86, 130}, {}},
};
constexpr int kSongRate = kBands.back().sample_rate;
constexpr int kSongHop = kBands.back().hop;
// The bands fill 367 + 305 = 672 rows, and the last row stays zero.
constexpr int kRows = 673;
constexpr int kFrameValues = kStereo * kRows;
// Row 667 passes whole, row 669 by half, and rows from 671 on not at all.
constexpr BinRange kFadedTopRows{667, 671};
constexpr float kPeakLimit = 0.9f;

constexpr std::size_t IndexOf(std::int64_t frame, int channel, int row) {
    return frame * kFrameValues + channel * kRows + row;
}

/// For each row of the band, its share of that frequency among all four bands.
std::vector<float> SynthesisWeights(const Band& band) {
    std::vector<float> weights;
    for (int bin = band.kept.first; bin <= band.kept.last; ++bin) {
        // Bin 39 of the lowest band is about 448 Hz, or bin 19.5 of the next one. They weigh 0.5
        // and 0.577 and the other two bands nothing, so the share is 0.5 / 1.077 = 0.46.
        const double own = band.Weight(bin);
        double all = own;
        for (const Band& other : kBands) {
            // Bands are told apart by address, so `band` must be an element of `kBands`; a copy
            // would be counted twice.
            if (&other != &band)
                all += other.Weight(bin * band.HertzPerBin() / other.HertzPerBin());
        }
        weights.push_back(own > 0 ? static_cast<float>(own / all) : 0.0f);
    }
    return weights;
}

// `length` must be no less than the signal's own; the surplus is silence.
std::vector<float> PaddedChannel(const ChannelView& signal, std::int64_t length) {
    std::vector<float> samples(length);
    for (std::int64_t i = 0, end = signal.Length(); i < end; ++i)
        samples[i] = signal[i];
    return samples;
}

void AnalyseBand(const Band& band, std::span<const float> padded, int channel, UvrSpectrogram& spectrogram) {
    // Each band gets as many hops as the song, so one frame index serves them all: 3 hops are 240
    // samples at 7350 Hz and 1440 at 44100 Hz.
    const std::vector<float> samples =
        Resample(padded, kSongRate, band.sample_rate, (spectrogram.frame_count - 1) * band.hop);
    Stft stft(band.Shape());
    for (std::int64_t frame = 0; frame < spectrogram.frame_count; ++frame) {
        std::ranges::copy(stft.Forward({samples}, frame).subspan(band.kept.first, band.RowCount()),
                          &spectrogram.values[IndexOf(frame, channel, band.first_row)]);
    }
}

/// The band's part of what the mask removes, at the song's rate and length.
std::vector<float> ResidualOfBand(const Band& band, const UvrSpectrogram& spectrogram, const UvrMask& mask, int channel,
                                  float aggressiveness) {
    // With an aggressiveness of 0.3 the exponent is 1.2 in the lowest band and 1.6 in the others,
    // so a mask of 0.5 removes 0.56 in the first and 0.67 in the rest.
    const float exponent = 1 + 2 * aggressiveness / (band.first_row == 0 ? 3.0f : 1.0f);
    const std::vector<float> weights = SynthesisWeights(band);
    InverseStft inverse(band.Shape(), (spectrogram.frame_count - 1) * band.hop);
    std::vector<float> samples;
    const auto append = [&](std::span<const float> more) { samples.insert(samples.end(), more.begin(), more.end()); };

    for (std::int64_t frame = 0; frame < spectrogram.frame_count; ++frame) {
        const std::span<Complex> bins = inverse.Bins();
        // The inverse transform spoils the bins and the loop below writes only the kept ones, so
        // old values must go before every frame.
        std::ranges::fill(bins, Complex());
        for (int row = 0; row < band.RowCount(); ++row) {
            const std::size_t index = IndexOf(frame, channel, band.first_row + row);
            const float removed = 1 - std::pow(std::clamp(mask[index], 0.0f, 1.0f), exponent);
            bins[band.kept.first + row] = spectrogram.values[index] * (removed * weights[row]);
        }
        append(inverse.AddFrame());
    }
    append(inverse.Finish());
    return Resample(samples, band.sample_rate, kSongRate, StereoFrames(spectrogram.song.samples));
}

float Magnitude(Complex value) {
    return std::sqrt(value.real() * value.real() + value.imag() * value.imag());
}

float TopFade(int row) {
    return static_cast<float>(1 - kFadedTopRows.Ramp(row));
}

float PeakMagnitude(std::span<const Complex> values) {
    float peak = 0;
    // Rows are the innermost dimension, so the remainder is the row. The fade is the one that
    // `FillPatchInput` applies, which keeps the model's input within 1.
    for (std::size_t index = 0; index < values.size(); ++index)
        peak = std::max(peak, Magnitude(values[index]) * TopFade(static_cast<int>(index % kRows)));
    return peak;
}

void LimitPeak(std::span<float> samples) {
    // Starting at the limit leaves quieter samples alone, with a factor of 1; a peak of 1.8 halves
    // them all.
    float peak = kPeakLimit;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    for (float& sample : samples)
        sample *= kPeakLimit / peak;
}

} // namespace

// The band table fixes the rate and the rows, so only the window and the offset can vary. The
// defaults leave 512 - 2 * 64 = 384 frames of mask per patch.
UvrProcessor::UvrProcessor(const UvrOptions& options) : options_(options) {
    if (options.sample_rate != kSongRate || Rows() != kRows || options.offset < 0 || Advance() <= 0)
        throw std::invalid_argument("Invalid UVR DeEcho-DeReverb processor options.");
}

UvrSpectrogram UvrProcessor::PrepareSpectrogram(InterleavedAudio song) const {
    if (song.sample_rate != options_.sample_rate)
        throw SplitError("Decoded audio sample rate is invalid.");
    if (song.samples.empty() || song.samples.size() % kStereo != 0)
        throw SplitError("Decoded interleaved audio has invalid sample count.");

    // The top band's frames overlap by only a half. Samples past the middle of the last frame would be divided by a
    // vanishing window on the way back, so the song is padded to whole hops.
    const std::int64_t hops = (StereoFrames(song.samples) + kSongHop - 1) / kSongHop;
    // The hops are counted before the song is moved away. With 1000 samples per channel there are
    // 3 hops and so 4 frames, with their middles at 0, 480, 960 and 1440.
    UvrSpectrogram spectrogram{.song = std::move(song), .frame_count = hops + 1};
    // This rounds up past what is needed: 1000 frames give 3 patches of 384, and exactly 384
    // frames give 2. `CropMask` drops the surplus.
    spectrogram.patch_count = static_cast<int>(spectrogram.frame_count / Advance() + 1);
    spectrogram.values.resize(spectrogram.frame_count * kFrameValues);
    for (int channel = 0; channel < kStereo; ++channel) {
        const std::vector<float> padded = PaddedChannel({spectrogram.song.samples, channel, kStereo}, hops * kSongHop);
        for (const Band& band : kBands)
            AnalyseBand(band, padded, channel, spectrogram);
    }
    // One peak for both channels, taken once every band is in, keeps their balance.
    spectrogram.peak_magnitude = PeakMagnitude(spectrogram.values);
    return spectrogram;
}

// The mask starts at zero, so a patch that is not stored counts as wholly removed.
UvrMask UvrProcessor::AllocatePatchMask(int patch_count) const {
    return UvrMask(patch_count * PatchOutputSize());
}

void UvrProcessor::FillPatchInput(const UvrSpectrogram& spectrogram, int patch, std::span<float> input) const {
    if (input.size() < PatchInputSize())
        throw SplitError("UVR input tensor buffer is too small.");
    if (patch < 0 || patch >= spectrogram.patch_count)
        throw SplitError("UVR patch index out of range.");

    std::ranges::fill(input, 0.0f);
    // Silence would become 0 / 0 below; the model gets zeros instead.
    if (spectrogram.peak_magnitude == 0)
        return;
    // By default patch 0 covers frames -64 to 447 and patch 1 frames 320 to 831, so that their
    // masks meet at frame 384. Frames outside the song stay zero.
    const std::int64_t first = std::int64_t{patch} * Advance() - options_.offset;
    const std::int64_t end = std::min(first + options_.window_size, spectrogram.frame_count);
    for (int line = 0; line < kFrameValues; ++line) {
        const float fade = TopFade(line % kRows);
        for (std::int64_t frame = std::max<std::int64_t>(first, 0); frame < end; ++frame) {
            input[line * options_.window_size + frame - first] =
                Magnitude(spectrogram.values[frame * kFrameValues + line]) * fade / spectrogram.peak_magnitude;
        }
    }
}

// Turns the model's [channel][row][frame] into the mask's [frame][channel][row]. The mask must
// have room for this patch, as one allocated with the spectrogram's `patch_count` has.
void UvrProcessor::StorePatchOutput(std::span<const float> output, int patch, UvrMask& mask) const {
    if (output.size() < PatchOutputSize())
        throw SplitError("Unexpected UVR output tensor size.");

    const std::span<float> columns = std::span(mask).subspan(patch * PatchOutputSize());
    for (int line = 0; line < kFrameValues; ++line) {
        for (int frame = 0; frame < Advance(); ++frame)
            columns[frame * kFrameValues + line] = output[line * Advance() + frame];
    }
}

UvrMask UvrProcessor::CropMask(UvrMask mask, std::int64_t frame_count) const {
    // Frames are the outermost dimension, so shortening the vector drops whole frames from the
    // end.
    mask.resize(frame_count * kStereo * Rows());
    return mask;
}

UvrSeparation UvrProcessor::ApplyMaskAndInvert(const UvrSpectrogram& spectrogram, const UvrMask& mask,
                                               float aggressiveness) const {
    // The mask must have been cropped to the spectrogram's frame count first.
    if (mask.size() != spectrogram.values.size())
        throw SplitError("Failed to reconstruct UVR output audio.");

    UvrSeparation separation;
    for (int channel = 0; channel < kStereo; ++channel) {
        const ChannelView song{spectrogram.song.samples, channel, kStereo};
        std::vector<float>& residual = separation.residual[channel];
        residual.resize(song.Length());
        for (const Band& band : kBands) {
            std::ranges::transform(residual, ResidualOfBand(band, spectrogram, mask, channel, aggressiveness),
                                   residual.begin(), std::plus());
        }
        std::vector<float>& primary = separation.primary[channel] = PaddedChannel(song, song.Length());
        // This must come before the limiting, which may scale the two parts by different factors.
        std::ranges::transform(primary, residual, primary.begin(), std::minus());
        LimitPeak(primary);
        LimitPeak(residual);
    }
    return separation;
}

} // namespace zqm
