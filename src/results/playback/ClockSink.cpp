/*
 * Keeps time without sound by storing only the moment at which all frames written so far would
 * have been heard.
 */
#include "results/playback/ClockSink.h"

#include <algorithm>

namespace {

using Clock = std::chrono::steady_clock;
using Frames = std::chrono::duration<std::int64_t, std::ratio<1, kPlaybackRate>>;

} // namespace

std::int64_t ClockSink::queuedFrames() {
    const Clock::duration left = std::max(m_emptyAt - Clock::now(), Clock::duration::zero());
    return std::chrono::duration_cast<Frames>(left).count();
}

std::int64_t ClockSink::write(std::span<const float> samples) {
    const Frames frames(std::ssize(samples) / kPlaybackChannels);
    // After a pause the count starts from now: one second written at 5 s empties at 6 s, even if
    // the queue ran dry at 2 s.
    m_emptyAt = std::max(m_emptyAt, Clock::now()) + std::chrono::duration_cast<Clock::duration>(frames);
    return frames.count();
}
