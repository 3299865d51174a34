#include "media/DamageRule.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>

namespace media {
namespace {

/// +6 dB. Frames of loud songs made louder again by 18 to 26 dB, whose energy stands out too, pass the frames around by
/// 5.7 dB at most; a damaged frame that decodes to +6 dBFS or more, amid a song that stays within full scale, more.
constexpr double kPeakMargin = 2;
/// +1.5 dB. A codec's overshoot on a clipped master raises a frame's peak by up to 10 dB and its energy by 0.2 dB at
/// most; damage that raises a frame's peak past +6 dBFS raises its energy by more, as a rule by 2.8 dB or more.
constexpr double kEnergyMargin = 1.1885;
constexpr double kFullScale = 1;
/// The frames before whose energy a frame is weighed against.
constexpr std::size_t kFramesBehindForEnergy = 4;

/// The most frames of which a rank is taken.
constexpr std::size_t kLargestRank = DamageRule::kFramesAhead / 2;

/// The `rank`-th largest of the values (1 for the largest), so that a few frames that the damage reached too do not
/// shelter it; the smallest where there are fewer, and 0 where there are none. Asked for every frame, so it keeps only
/// the `rank` largest, in order, and allocates nothing.
template <class Frames> double Ranked(const Frames& frames, double FrameLevel::*value, std::size_t rank) {
    std::array<double, kLargestRank> largest{};
    std::size_t kept = 0;
    for (const FrameLevel& frame : frames) {
        const double candidate = frame.*value;
        if (kept < rank)
            ++kept;
        else if (!(candidate > largest[kept - 1]))
            continue;
        std::size_t place = kept - 1;
        for (; place > 0 && largest[place - 1] < candidate; --place)
            largest[place] = largest[place - 1];
        largest[place] = candidate;
    }
    return kept == 0 ? 0 : largest[kept - 1];
}

} // namespace

bool DamageRule::IsDamage(const FrameLevel& frame, std::span<const FrameLevel> ahead) const {
    // Damage reaches a frame or two after the one that it hit, and at times one frame before that passes full scale
    // too little to be taken for damage: the second loudest frames before, and half of those after, are the song's.
    // With nothing before it, the song's first frame has only those after it, of which a codec may leave some far
    // quieter than the song.
    constexpr std::size_t kBeforeRank = 2;
    const std::size_t ahead_rank = behind_.empty() ? 2 : DamageRule::kFramesAhead / 2;
    if (!std::isfinite(frame.peak) || !std::isfinite(frame.rms))
        return true;
    const auto latest = behind_.end() - static_cast<std::ptrdiff_t>(std::min(behind_.size(), kFramesBehindForEnergy));
    const std::ranges::subrange energy_behind(latest, behind_.end());
    const double peak_around = std::max(
        {kFullScale, Ranked(behind_, &FrameLevel::peak, kBeforeRank), Ranked(ahead, &FrameLevel::peak, ahead_rank)});
    const double energy_around =
        std::max(Ranked(energy_behind, &FrameLevel::rms, kBeforeRank), Ranked(ahead, &FrameLevel::rms, ahead_rank));
    return frame.peak > kPeakMargin * peak_around && frame.rms > kEnergyMargin * energy_around;
}

void DamageRule::Delivered(const FrameLevel& frame, bool silenced) {
    behind_.push_back(silenced ? FrameLevel{.samples = frame.samples} : frame);
    behind_samples_ += frame.samples;
    while (behind_.size() > kFramesBehindForEnergy && behind_samples_ - behind_.front().samples >= sample_rate_) {
        behind_samples_ -= behind_.front().samples;
        behind_.pop_front();
    }
}

} // namespace media
