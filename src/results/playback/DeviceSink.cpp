/*
 * Plays through Qt's audio output and lets a ClockSink take over where no device is found or once
 * the output has stopped. The state of the output is checked on each call, so playback goes on
 * without an error.
 */
#include "results/playback/ClockSink.h"

#include <QAudioOutput>
#include <QEventLoop>

#include <algorithm>

namespace {

QAudioFormat playbackFormat() {
    QAudioFormat format;
    format.setCodec("audio/pcm");
    format.setSampleRate(kPlaybackRate);
    format.setChannelCount(kPlaybackChannels);
    format.setSampleType(QAudioFormat::Float);
    format.setSampleSize(8 * sizeof(float));
    return format;
}

/// Qt asks only the sound server for its default. Without a server, ALSA has one of its own.
QAudioDeviceInfo defaultDevice() {
    if (QAudioDeviceInfo served = QAudioDeviceInfo::defaultOutputDevice(); !served.isNull())
        return served;
    for (const QAudioDeviceInfo& device : QAudioDeviceInfo::availableDevices(QAudio::AudioOutput)) {
        if (device.deviceName() == "default")
            return device;
    }
    return {};
}

class DeviceSink : public AudioSink {
public:
    explicit DeviceSink(const QAudioDeviceInfo& device) : m_output(device, playbackFormat()) {
        // Has to come before start(), after which Qt no longer changes the buffer size.
        m_output.setBufferSize(kBufferBytes);
        m_stream = m_output.start();
    }

    /// Without the reset, ALSA plays its buffer out.
    ~DeviceSink() override { m_output.reset(); }

    std::int64_t queuedFrames() override {
        // Events are served first, so that the state and the free bytes read below are current.
        m_events.processEvents();
        if (!isAlive())
            return m_fallback.queuedFrames();
        // With 32768 bytes of buffer and 24576 free, 8192 bytes are queued, which is 1024 frames.
        return std::max(0, m_output.bufferSize() - m_output.bytesFree()) / kFrameBytes;
    }

    std::int64_t write(std::span<const float> samples) override {
        if (!isAlive())
            return m_fallback.write(samples);
        const qint64 bytes = std::min<qint64>(std::ssize(samples) * qint64{sizeof(float)}, m_output.bytesFree());
        // Only whole frames are offered, or the channels would shift: of 1003 free bytes, 1000 are
        // used, which is 125 frames.
        const qint64 taken =
            m_stream->write(reinterpret_cast<const char*>(samples.data()), bytes - bytes % kFrameBytes);
        // A failed write returns -1, which counts as no frames taken.
        return std::max<qint64>(0, taken) / kFrameBytes;
    }

private:
    // start() returns null when the output cannot be opened, so the stream is checked before the
    // state.
    bool isAlive() const { return m_stream && m_output.state() != QAudio::StoppedState; }

    QEventLoop m_events; ///< The output needs its timers and signals served, and the audio thread has no loop.
    QAudioOutput m_output;
    QIODevice* m_stream = nullptr;
    ClockSink m_fallback;
};

} // namespace

std::unique_ptr<AudioSink> openSoundDevice() {
    const QAudioDeviceInfo device = defaultDevice();
    if (device.isNull())
        return std::make_unique<ClockSink>();
    return std::make_unique<DeviceSink>(device);
}
