#pragma once

#include "media/Audio.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace media {

struct AudioStreamInfo {
    AudioFormat format;
    int bits_per_sample = 0;   ///< 0 where the codec has no such figure.
    std::int64_t bit_rate = 0; ///< Bits a second, of the stream or else of the container; 0 when unknown.
};

/// What a file says about itself.
struct FileInfo {
    std::string title;
    std::optional<double> duration_seconds; ///< May be an estimate: only decoding tells the true length.
    std::string cover;                      ///< The first attached picture, as it is stored.
    std::optional<AudioStreamInfo> audio;   ///< The stream that a Decoder would read.
};

FileInfo Probe(const std::filesystem::path& file);

} // namespace media
