#pragma once

#include <stdexcept>

/// Audio files in and out. Samples are interleaved floats with full scale at 1; a frame is one sample of each channel.
namespace media {

struct AudioFormat {
    int sample_rate = 0;
    int channels = 0;

    bool operator==(const AudioFormat&) const = default;
};

/// Every failure in this folder. The text is a sentence of ours or FFmpeg's own description.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace media
