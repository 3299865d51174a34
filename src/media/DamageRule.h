#pragma once

#include <cstdint>
#include <deque>
#include <span>

namespace media {

/// How loud one decoded frame is, over all its channels.
struct FrameLevel {
    double peak = 0; ///< The largest magnitude; infinite where a sample is no number.
    double rms = 0;
    std::int64_t samples = 0; ///< Of each channel.
};

/// Tells a decoded frame of a lossy codec that damage made from the frames around it. Private to this folder.
///
/// A damaged frame stands far above its neighbours, in its peak and in its energy both. Its peak is more than twice
/// (+6 dB) the loudest of full scale, the second loudest peak delivered in the second before it, and the peak that
/// half of the frames just after it reach. Its root mean square is more than 1.5 dB above the louder of the second
/// loudest of the few frames before it and what half of those after it reach. A song that is loud throughout is as
/// loud in the frames around, a hit after silence carries on into the frames after it, and a codec's overshoot on a
/// clipped master raises the peak and not the energy: all three pass. Damage that reaches a few frames, and one frame
/// of it that passed, shelter none of the others. A frame that holds no number is always damage. Frames that were
/// silenced count as silence, so that the frames that the damage reaches after it are judged against the song.
class DamageRule {
public:
    /// The frames after a frame that its judgement takes into account.
    static constexpr std::size_t kFramesAhead = 8;

    explicit DamageRule(int sample_rate = 0) : sample_rate_(sample_rate) {}

    /// `ahead` are the frames that follow it in the stream, at most kFramesAhead of them; fewer only at its end.
    bool IsDamage(const FrameLevel& frame, std::span<const FrameLevel> ahead) const;

    /// Takes the frame as the latest one delivered, as silence where it was silenced.
    void Delivered(const FrameLevel& frame, bool silenced);

    /// Forgets what was delivered, as before the stream's first frame.
    void Restart() { behind_.clear(), behind_samples_ = 0; }

private:
    int sample_rate_;
    std::deque<FrameLevel> behind_; ///< The frames of the last second or so, the latest last.
    std::int64_t behind_samples_ = 0;
};

} // namespace media
