#pragma once

#include <span>

namespace zqm::dml {

inline constexpr int kMelBandEntries = 3958;
/// Floats in one gathered frame, laid out [entry][re, im].
inline constexpr int kGatheredDim = 2 * kMelBandEntries;

/// bin x 2 + channel for the bins of 60 overlapping mel bands, one band after the other.
std::span<const int> MelBandFrequencyIndices();

/// From a frame of kFeatureDim floats to one of kGatheredDim.
void GatherMelBands(std::span<const float> spectrum, std::span<float> gathered);

/// The way back, for a mask: each bin and channel gets the mean of the entries that name it.
void AverageMelBands(std::span<const float> gathered, std::span<float> mask);

} // namespace zqm::dml
