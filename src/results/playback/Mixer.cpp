/*
 * Each feed mixes as many decoded frames as the sink has room for, offers them to it, and works
 * out the frame being heard from what was written and what is still queued. Frames the sink
 * refuses stay in the block and go first next time. Positions are absolute frames of the files.
 */
#include "results/playback/Mixer.h"

#include "results/playback/ReadAhead.h"

#include <algorithm>

namespace {

/// From silence to full volume in 20 ms. A jump would click.
constexpr float kGainStep = 50.0f / kPlaybackRate;

} // namespace

Mixer::Mixer(const ReadAhead& input, std::int64_t firstFrame, std::vector<float> volumes,
             std::unique_ptr<AudioSink> sink)
    : m_input(input), m_sink(std::move(sink)), m_gains(std::move(volumes)), m_heard(firstFrame), m_mixed(firstFrame) {}

std::int64_t Mixer::feed(std::span<const float> volumes) {
    const std::int64_t queued = m_sink->queuedFrames();
    // With 5000 frames mixed, 200 of them not yet taken and 1000 queued, 4800 are written and
    // frame 3800 is heard.
    const std::int64_t written = m_mixed - std::ssize(m_unwritten) / kPlaybackChannels;
    // Silence follows the end, because a sound server holds a part-filled buffer back.
    const std::int64_t end = m_input.end();
    // Before the end is known, a frame not yet decoded is only late, and must not be mixed as
    // silence.
    const std::int64_t ready = end == ReadAhead::kNoEnd ? m_input.decodedUpTo() - m_mixed : AudioSink::kBufferFrames;

    // `m_unwritten` points into the block, so mixing again before it is empty would overwrite
    // sound that is still due.
    if (m_unwritten.empty())
        mix(std::max<std::int64_t>(0, std::min(ready, AudioSink::kBufferFrames - queued)), volumes);
    flush();
    // The position never steps back, and the silence after the end does not count.
    return m_heard = std::min(end, std::max(m_heard, written - queued));
}

void Mixer::mix(std::int64_t frames, std::span<const float> volumes) {
    const auto block = std::span(m_block).first(frames * kPlaybackChannels);
    std::ranges::fill(block, 0.0f);
    // Negative once the mix has run past the end; the loop below then adds nothing and the block
    // stays silent.
    const std::int64_t sounding = std::min(frames, m_input.decodedUpTo() - m_mixed);
    for (std::size_t file = 0; file < m_gains.size(); ++file) {
        float& gain = m_gains[file];
        for (std::int64_t i = 0; i < sounding; ++i) {
            // Moves by one step at most and lands exactly on the target. With a step of 0.001, a
            // gain of 0.5 goes to 0.501 for a target of 0.8, but straight to 0.5004 for that
            // target.
            gain = std::clamp(volumes[file], gain - kGainStep, gain + kGainStep);
            const float* samples = m_input.frame(file, m_mixed + i);
            for (int channel = 0; channel < kPlaybackChannels; ++channel)
                block[i * kPlaybackChannels + channel] += gain * samples[channel];
        }
    }
    for (float& sample : block)
        sample = std::clamp(sample, -1.0f, 1.0f);
    m_mixed += frames;
    m_unwritten = block;
}

void Mixer::flush() {
    if (!m_unwritten.empty())
        m_unwritten = m_unwritten.subspan(m_sink->write(m_unwritten) * kPlaybackChannels);
}
