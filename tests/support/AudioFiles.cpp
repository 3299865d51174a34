#include "support/AudioFiles.h"

#include "media/Decoder.h"
#include "media/Encoder.h"

namespace fs = std::filesystem;

namespace test {

fs::path WriteAudio(const fs::path& file, std::span<const float> samples, media::AudioFormat format) {
    fs::create_directories(fs::absolute(file).parent_path());
    media::Encoder encoder(file, format);
    encoder.Write(samples);
    encoder.Finish();
    return file;
}

std::vector<float> ReadAudio(const fs::path& file, media::AudioFormat wanted) {
    return media::Decoder(file, wanted).ReadToEnd();
}

} // namespace test
