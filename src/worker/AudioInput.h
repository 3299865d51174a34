#pragma once

#include "media/Decoder.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// Whatever a file holds, a worker sees interleaved stereo floats at its model's rate. The reason for a failure to
/// decode goes to the error stream and the log; the caller words its own error.
namespace zqm {

inline constexpr int kStereo = 2;

constexpr std::int64_t StereoFrames(std::span<const float> samples) {
    return std::ssize(samples) / kStereo;
}

/// The two channels are equally long.
void AppendStereo(std::span<const float> left, std::span<const float> right, std::vector<float>& interleaved);

struct InterleavedAudio {
    std::vector<float> samples;
    int sample_rate = 0;
    int channels = kStereo;
};

/// The length that the file claims, which may be far from what decodes; 0 when it claims none.
std::optional<double> ProbeAudioSeconds(const std::string& path);

/// Nothing for a file without a single frame, too. Reading stops after `frame_limit` frames.
std::optional<InterleavedAudio> DecodeAudioFile(const std::string& path, int sample_rate,
                                                std::int64_t frame_limit = std::numeric_limits<std::int64_t>::max());

/// One channel at another rate, without delay, cut or padded to `length` samples.
std::vector<float> Resample(std::span<const float> samples, int from_rate, int to_rate, std::int64_t length);

/// Hands out overlapping ranges of a song, holding only the latest. The file is decoded once, straight through, so
/// the ranges are exact to the sample even where it cannot be sought.
class AudioRangeReader {
public:
    AudioRangeReader(const std::string& path, int sample_rate);

    /// Fewer frames than asked for mean that the song ends there; none, that it cannot be decoded. Each range begins
    /// within the one before it, which is no longer valid afterwards.
    std::span<const float> DecodeAudioRange(std::int64_t first_frame, std::int64_t frame_count);

private:
    std::optional<media::Decoder> decoder_;
    std::vector<float> held_;
    std::int64_t held_first_frame_ = 0;
    bool at_end_ = false;
};

} // namespace zqm
