#pragma once

#include "results/playback/AudioSink.h"

#include <array>
#include <vector>

class ReadAhead;

/// One unbroken stretch of sound: the weighted sum of the files from some frame on, written into a sink.
/// Audio thread only.
class Mixer {
public:
    Mixer(const ReadAhead& input, std::int64_t firstFrame, std::vector<float> volumes, std::unique_ptr<AudioSink> sink);

    /// Tops the sink up, gliding to these volumes, and returns the frame that is being heard.
    std::int64_t feed(std::span<const float> volumes);

private:
    void mix(std::int64_t frames, std::span<const float> volumes);
    void flush();

    const ReadAhead& m_input;
    std::unique_ptr<AudioSink> m_sink;
    std::vector<float> m_gains;
    std::int64_t m_heard;
    std::int64_t m_mixed;
    std::array<float, AudioSink::kBufferFrames * kPlaybackChannels> m_block{};
    std::span<const float> m_unwritten; ///< Of the block: what the sink has not taken yet.
};
