// The streaming pipeline against the plain formulas: whole arrays, doubles, and a transform of their own.

#include "support/Signals.h"
#include "worker/SplitterJob.h"
#include "worker/WorkerProcess.h"
#include "worker_dml/MelBands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <numbers>

namespace zqm::dml {
namespace {

using Value = std::complex<double>;
/// [bin x 2 + channel], or [entry of the mel bands]
using Frame = std::vector<Value>;

constexpr int kSize = 2048;
constexpr int kPad = kSize / 2;
// 1025 bins, from 0 to kPad inclusive, times two channels.
constexpr int kPairs = 2050;

// One row of the test table. The samples are counted per channel, and a kind that is neither Stems
// nor Lead shares the hop of 441 with Lead but the chunk layout with Stems.
struct Case {
    const char* name;
    ModelKind kind;
    const char* model;
    int samples;
    int overlap;
    int declick = 4;

    bool Stems() const { return kind == ModelKind::stem_splitter; }
    bool Lead() const { return kind == ModelKind::lead_backing_vocals; }
    bool GatheredOutput() const { return std::string_view(model) == "varying_gathered_vocals"; }
    int Hop() const { return Stems() ? 512 : 441; }
};

// The periodic window: it divides by kSize, not kSize - 1, so only its first value is zero.
double Hann(int i) {
    return 0.5 * (1 - std::cos(2 * std::numbers::pi * i / kSize));
}

// In-place radix-2 transform without scaling: sign -1 goes to the spectrum and +1 comes back,
// after which the caller divides by kSize.
void Transform(Frame& values, double sign) {
    for (int i = 0, reversed = 0; i < kSize; ++i) {
        // Swapping only when i is the smaller index exchanges each pair once; otherwise the second
        // visit would undo the first.
        if (i < reversed)
            std::swap(values[i], values[reversed]);
        // Adds one to a counter whose bits run backwards: a bit that flips to 0 carries into the
        // next lower one. From 0 it goes to 1024, then 512, then 1536.
        for (int bit = kSize / 2; bit > 0 && !((reversed ^= bit) & bit);)
            bit /= 2;
    }
    for (int half = 1; half < kSize; half *= 2) {
        for (int k = 0; k < half; ++k) {
            const Value turn = std::polar(1.0, sign * std::numbers::pi * k / half);
            for (int i = k; i < kSize; i += 2 * half) {
                const Value odd = turn * values[i + half];
                values[i + half] = values[i] - odd;
                values[i] += odd;
            }
        }
    }
}

// Frame t is centred on sample t x hop, thanks to the padding of half a window, so even a single
// sample yields one frame.
std::vector<Frame> Analyse(const std::vector<float>& song, int hop) {
    const int length = static_cast<int>(song.size() / 2);
    std::vector<Frame> frames(length / hop + 1, Frame(kPairs));
    for (int channel = 0; channel < 2; ++channel) {
        std::vector<double> padded(length + kSize);
        for (int i = 0; i < length; ++i)
            padded[kPad + i] = song[2 * i + channel];
        // Both sides must grow in the same loop. In a song shorter than the padding, the left side
        // reads values the right side has just written, and the other way round, so the reflection
        // bounces to and fro. With two samples, the second step on the left copies what the first
        // step on the right stored. With one sample both sides stay zero.
        for (int i = 0; i < kPad; ++i) {
            padded[kPad - 1 - i] = padded[kPad + 1 + i];
            padded[kPad + length + i] = padded[kPad + length - 2 - i];
        }
        for (std::size_t t = 0; t < frames.size(); ++t) {
            Frame values(kSize);
            for (int i = 0; i < kSize; ++i)
                values[i] = Hann(i) * padded[t * hop + i];
            Transform(values, -1);
            // The input is real, so the bins above kPad are mirror images and are dropped.
            for (int bin = 0; bin <= kPad; ++bin)
                frames[t][2 * bin + channel] = values[bin];
        }
    }
    return frames;
}

// Applies the masks and overlaps the frames again, dividing by the summed squares of the window. A
// frame centre lies less than one hop before each sample or on it, so that sum is never zero
// within the song.
std::vector<float> Synthesise(const std::vector<Frame>& frames, const std::vector<Frame>& masks, int hop, int length) {
    std::vector<float> song(2 * length);
    for (int channel = 0; channel < 2; ++channel) {
        std::vector<double> sums(length + kSize);
        std::vector<double> weights(length + kSize);
        for (std::size_t t = 0; t < frames.size(); ++t) {
            Frame values(kSize);
            // The inner bins count twice to stand for their dropped mirror images, as only the
            // real part is used afterwards. Bins 0 and kPad have no such partner and count once.
            for (int bin = 0; bin <= kPad; ++bin)
                values[bin] =
                    frames[t][2 * bin + channel] * masks[t][2 * bin + channel] * (bin % kPad == 0 ? 1.0 : 2.0);
            Transform(values, 1);
            for (int i = 0; i < kSize; ++i) {
                sums[t * hop + i] += values[i].real() / kSize * Hann(i);
                weights[t * hop + i] += Hann(i) * Hann(i);
            }
        }
        for (int i = 0; i < length; ++i)
            song[2 * i + channel] = static_cast<float>(sums[kPad + i] / weights[kPad + i]);
    }
    return song;
}

/// What the "varying" graphs of make_models.py compute, as a mask for each bin and channel.
Frame ModelMask(const Case& job, const Frame& spectrum, int place) {
    // Makes the mask depend on the place within the chunk, so a frame computed in the wrong chunk
    // or at the wrong offset gives a different result.
    const double shift = std::sin(0.37 * (place + 1)) / 2;
    Frame mask(kPairs);
    for (int i = 0; i < kPairs; ++i) {
        // Gathered, the entries that name one bin are all alike, and so is their mean.
        const Value seen = spectrum[job.Stems() || job.GatheredOutput() ? i : MelBandFrequencyIndices()[1500 + i]];
        mask[i] = {std::tanh(seen.real() / 20) + shift, std::tanh(seen.imag() / 20) + shift};
    }
    return mask;
}

// The weight ramps up over the first tenth of a chunk and down over the last. With 300 frames the
// fade is 30, so place 0 weighs 0, place 29 weighs 1 and place 299 weighs 0 again. A fade of 1
// would divide by zero, hence the test for less than 2. The song's first and last frames must not
// fade, because a frame covered by one chunk alone could end with a total weight of 0.
double Weight(const Case& job, int place, int chunk, bool first, int flat_from) {
    const int fade = chunk / 10;
    if (job.overlap == 1 || fade < 2 || (first && place < fade) || place >= flat_from)
        return 1;
    return std::min({1.0, place / (fade - 1.0), (chunk - 1 - place) / (fade - 1.0)});
}

// Averages the masks of overlapping chunks frame by frame, then smooths the places where whole
// chunks meet. Lead shrinks the chunk to a shorter song, which also shortens the step and the
// fade.
std::vector<Frame> BlendedMasks(const Case& job, const std::vector<Frame>& frames, int chunk_frames) {
    const int total = static_cast<int>(frames.size());
    const int chunk = job.Lead() ? std::min(total, chunk_frames) : chunk_frames;
    const int step = std::max(1, chunk / job.overlap);
    std::vector<Frame> masks(total, Frame(kPairs));
    std::vector<double> weights(total);
    for (int start = 0, last = 0; last == 0; start += step) {
        const int length = std::min(chunk, total - start);
        // Lead stops at the first chunk that reaches the end, the others only once a step does.
        // With 10 frames, chunks of 4 and steps of 2, Lead starts at 0, 2, 4 and 6, while the
        // others start once more at 8 with just 2 frames.
        last = start + (job.Lead() ? chunk : step) >= total;
        const int flat_from = last != 0 ? (job.Lead() ? length : chunk) - chunk / 10 : chunk;
        for (int place = 0; place < length; ++place) {
            const double weight = Weight(job, place, chunk, start == 0, flat_from);
            const Frame mask = ModelMask(job, frames[start + place], place);
            weights[start + place] += weight;
            for (int i = 0; i < kPairs; ++i)
                masks[start + place][i] += weight * mask[i];
        }
    }
    for (int t = 0; t < total; ++t) {
        for (Value& value : masks[t])
            value /= weights[t];
    }
    // Seams lie at multiples of the chunk, not of the step, even when chunks overlap. The frames
    // after a seam move away from the last mask before it: with a count of 4 their own shares are
    // 0.2, 0.4, 0.6 and 0.8. Lead uses 4 whatever the row says, which the row with 9 puts to the
    // test.
    for (int seam = chunk; seam < total; seam += chunk) {
        const int count = std::min(job.Lead() ? 4 : job.declick, total - seam);
        for (int n = 1; n <= count; ++n) {
            const double share = n / (count + 1.0);
            for (int i = 0; i < kPairs; ++i)
                masks[seam + n - 1][i] = (1 - share) * masks[seam - 1][i] + share * masks[seam + n - 1][i];
        }
    }
    return masks;
}

class MaskFormula : public testing::TestWithParam<Case> {};

using enum ModelKind;
// Rows without a last number keep a declick of 4. The shortest songs reach the padding that
// reflects more than once and the single-frame spectrum.
const Case kCases[] = {
    {"StemsBackToBack", stem_splitter, "varying_stems", 513 * 512, 1, 7},
    {"StemsOverlapping", stem_splitter, "varying_stems", 400 * 512 + 3, 4},
    {"StemsOfTwoSamples", stem_splitter, "varying_stems", 2, 2},
    {"LeadBackToBack", lead_backing_vocals, "varying_vocals", 230 * 441 + 5, 1, 9},
    {"LeadOverlapping", lead_backing_vocals, "varying_vocals", 233 * 441, 2},
    {"LeadWithAnOddStep", lead_backing_vocals, "varying_vocals", 199 * 441, 3},
    {"LeadShorterThanAChunk", lead_backing_vocals, "varying_vocals", 60 * 441, 4},
    {"LeadShorterThanThePadding", lead_backing_vocals, "varying_vocals", 700, 1},
    {"LeadOfOneSample", lead_backing_vocals, "varying_vocals", 1, 1},
    {"VoiceByBins", audio_track_separation, "varying_vocals", 233 * 441, 2, 6},
    {"VoiceByEntries", audio_track_separation, "varying_gathered_vocals", 233 * 441, 4},
};
// GoogleTest builds the test names from the first column, so these must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(, MaskFormula, testing::ValuesIn(kCases), [](const auto& info) { return info.param.name; });

TEST_P(MaskFormula, HoldsForAMaskThatDependsOnTheInputAndOnThePlaceInTheChunk) {
    const Case& row = GetParam();
    const std::vector<float> song = test::SeededNoise(row.samples);
    test::SplitterJob job(row.kind, test::TestModel(row.model), song);
    job.params.num_overlap = row.overlap;
    job.params.declick_frames = row.declick;
    ASSERT_TRUE(job.Run()) << job.events.back();

    const std::vector<Frame> frames = Analyse(song, row.Hop());
    // The chunk length is taken from the job, so the formula follows the size it ran with. For
    // stems, the vocals track equals the masked song times -0.5.
    const std::vector<float> expected =
        Synthesise(frames, BlendedMasks(row, frames, job.params.chunk_size / row.Hop()), row.Hop(), row.samples);
    EXPECT_LT(test::PeakError(job.Track("vocals"), test::Scaled(expected, row.Stems() ? -0.5f : 1.0f)), 1e-4);
}

TEST(MelBands, HoldTheKnownRuns) {
    const std::span<const int> indices = MelBandFrequencyIndices();
    ASSERT_EQ(indices.size(), kMelBandEntries);

    std::vector<std::pair<int, int>> bands;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // An entry is twice the bin plus the channel, so a band is an unbroken run of entries.
        // Neighbouring bands overlap, and the step back starts a new run: band 0 ends at entry 13
        // (bin 6) and band 1 begins at entry 8 (bin 4).
        if (i == 0 || indices[i] != indices[i - 1] + 1)
            bands.emplace_back(indices[i] / 2, 0);
        bands.back().second = indices[i] / 2;
    }
    ASSERT_EQ(bands.size(), 60U);
    for (const auto& [band, first, last] :
         {std::tuple{0, 0, 6}, {1, 4, 9}, {2, 7, 12}, {30, 126, 144}, {58, 836, 957}, {59, 895, 1024}})
        EXPECT_EQ(bands[band], std::pair(first, last)) << "band " << band;
}

} // namespace
} // namespace zqm::dml
