#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>

// Everything is played as interleaved stereo floats at this rate.
constexpr int kPlaybackRate = 44100;
constexpr int kPlaybackChannels = 2;

/// The end of the output stream: a queue of frames that empties as they are heard, and so the clock of playback.
/// It is created, used and destroyed on the audio thread. Destroying it silences what is still queued.
class AudioSink {
public:
    /// 93 ms, which is also how long a change of volume takes to be heard.
    static constexpr int kBufferBytes = 32768;
    static constexpr int kFrameBytes = kPlaybackChannels * sizeof(float);
    static constexpr std::int64_t kBufferFrames = kBufferBytes / kFrameBytes;

    virtual ~AudioSink() = default;

    /// The frames that are written and not yet heard.
    virtual std::int64_t queuedFrames() = 0;

    /// Never waits. Returns the number of frames taken; it is offered no more than fills the buffer.
    virtual std::int64_t write(std::span<const float> samples) = 0;
};

using SinkFactory = std::function<std::unique_ptr<AudioSink>()>;

/// The desktop's default output. Where there is none, or it goes away, the clock runs on in silence.
std::unique_ptr<AudioSink> openSoundDevice();
