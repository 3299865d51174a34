/*
 * Builds one list of spectrum entries, band after band, and uses it in both directions: to copy a
 * frame into the model's banded layout and to fold a banded mask back onto the bins. Both
 * directions walk the list in the same order, which is what keeps the entries matched. The list
 * and the membership counts are computed once, on first use.
 */
#include "worker_dml/MelBands.h"

#include "worker_dml/DmlStftProcessor.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zqm::dml {
namespace {

constexpr int kBands = 60;

/// The corners of the bands, evenly spaced on Slaney's mel scale: linear below 1 kHz (15 mel), logarithmic above.
double CornerHertz(int corner) {
    const double log_step = std::log(6.4) / 27;
    const double top_mel = 15 + std::log(kSampleRate / 2000.0) / log_step;
    // Corner 0 lies at 0 Hz and corner 61 at half the sample rate, with the others at equal mel
    // steps between.
    const double mel = top_mel * corner / (kBands + 1);
    return mel < 15 ? mel * 200 / 3 : 1000 * std::exp((mel - 15) * log_step);
}

std::vector<int> ComputeIndices() {
    std::vector<int> indices;
    for (int band = 0; band < kBands; ++band) {
        const double low = CornerHertz(band);
        const double high = CornerHertz(band + 2);
        for (int bin = 0; bin < kFreqBins; ++bin) {
            const double hertz = static_cast<double>(bin) * kSampleRate / kFftSize;
            // A band runs from its own corner to the next but one, so neighbours overlap. Bin 0
            // lies exactly on the lowest corner and the strict comparison would drop it, hence the
            // open outer edges.
            if ((hertz > low || band == 0) && (hertz < high || band == kBands - 1))
                indices.insert(indices.end(), {bin * kStereo, bin * kStereo + 1});
        }
    }
    return indices;
}

std::vector<float> CountMemberships() {
    std::vector<float> counts(kFreqBins * kStereo);
    for (const int index : MelBandFrequencyIndices())
        ++counts[index];
    return counts;
}

} // namespace

std::span<const int> MelBandFrequencyIndices() {
    static const std::vector<int> indices = ComputeIndices();
    return indices;
}

void GatherMelBands(std::span<const float> spectrum, std::span<float> gathered) {
    auto next = gathered.begin();
    for (const int index : MelBandFrequencyIndices())
        next = std::copy_n(&spectrum[2 * index], 2, next);
}

void AverageMelBands(std::span<const float> gathered, std::span<float> mask) {
    static const std::vector<float> memberships = CountMemberships();
    std::ranges::fill(mask, 0.0f);
    auto next = gathered.begin();
    for (const int index : MelBandFrequencyIndices()) {
        // A bin named by two bands gets half of each value, so mask entries of 0.4 and 0.8 give
        // 0.6.
        mask[2 * index] += *next++ / memberships[index];
        mask[2 * index + 1] += *next++ / memberships[index];
    }
}

} // namespace zqm::dml
