#pragma once

#include "results/playback/AudioSink.h"

#include <chrono>

/// Discards its frames at the pace of a sound device.
class ClockSink : public AudioSink {
public:
    std::int64_t queuedFrames() override;
    std::int64_t write(std::span<const float> samples) override;

private:
    std::chrono::steady_clock::time_point m_emptyAt;
};
