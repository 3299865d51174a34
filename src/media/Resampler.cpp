/*
 * Runs audio through libswresample and appends the result, as interleaved floats, to the caller's
 * vector. Interleaved input is cut into steps and passed to the overload that takes planes, the
 * one place that converts. Flush() calls that overload without input until nothing more comes out.
 */
#include "media/Resampler.h"

#include "media/Ffmpeg.h"

#include <algorithm>

namespace media {

Resampler::Resampler(AudioFormat from, AudioFormat to) : Resampler(SampleLayout::Of(from), to) {}

Resampler::Resampler(const SampleLayout& from, AudioFormat to)
    : converter_(NewConverter(from, SampleLayout::Of(to)).release(), [](SwrContext* context) { swr_free(&context); }),
      input_channels_(from.channels.nb_channels),
      output_channels_(to.channels) {}

void Resampler::Process(std::span<const float> samples, std::vector<float>& output) {
    constexpr std::size_t kStepFrames = 1 << 16; // The library counts in int.
    while (!samples.empty()) {
        // A step is a whole number of frames, so the channels stay aligned: 100,000 stereo frames,
        // 200,000 samples, go as 131,072 and then 68,928 samples.
        const std::size_t count = std::min(samples.size(), kStepFrames * input_channels_);
        const auto* plane = reinterpret_cast<const std::uint8_t*>(samples.data());
        Process(&plane, static_cast<int>(count / input_channels_), output);
        samples = samples.subspan(count);
    }
}

void Resampler::Process(const std::uint8_t** planes, int frames, std::vector<float>& output) {
    // An upper bound on the output: the vector grows by it, is written in place and is then cut to
    // the frames made.
    const int room = Check(swr_get_out_samples(converter_.get(), frames)) + 1;
    const std::size_t start = output.size();
    output.resize(start + static_cast<std::size_t>(room) * output_channels_);
    auto* plane = reinterpret_cast<std::uint8_t*>(output.data() + start);
    const int made = Check(swr_convert(converter_.get(), &plane, room, planes, frames));
    output.resize(start + static_cast<std::size_t>(made) * output_channels_);
}

void Resampler::Flush(std::vector<float>& output) {
    std::size_t before = 0;
    do {
        before = output.size();
        Process(nullptr, 0, output);
    } while (output.size() > before);
}

} // namespace media
