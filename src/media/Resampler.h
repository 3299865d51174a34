#pragma once

#include "media/Audio.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct SwrContext;

namespace media {

struct SampleLayout;

/// Converts a stream to another rate and channel count. The output is not delayed against the input.
class Resampler {
public:
    Resampler(AudioFormat from, AudioFormat to);
    Resampler(const SampleLayout& from, AudioFormat to);

    /// Appends to `output` what the samples so far determine.
    void Process(std::span<const float> samples, std::vector<float>& output);
    void Process(const std::uint8_t** planes, int frames, std::vector<float>& output);

    /// Ends the stream and appends the rest.
    void Flush(std::vector<float>& output);

private:
    std::unique_ptr<SwrContext, void (*)(SwrContext*)> converter_;
    int input_channels_;
    int output_channels_;
};

} // namespace media
