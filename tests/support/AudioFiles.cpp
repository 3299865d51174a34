#include "support/AudioFiles.h"

#include "media/Decoder.h"
#include "media/Encoder.h"
#include "support/Files.h"
#include "support/Signals.h"

namespace fs = std::filesystem;

namespace test {

fs::path WriteAudio(const fs::path& file, std::span<const float> samples, media::AudioFormat format) {
    fs::create_directories(fs::absolute(file).parent_path());
    media::Encoder encoder(file, format);
    encoder.Write(samples);
    encoder.Finish();
    return file;
}

fs::path WriteLongSong(const fs::path& file, int seconds) {
    constexpr media::AudioFormat kFormat{44100, 2};
    const std::vector<float> second = Tone(441, kFormat.sample_rate, kFormat.sample_rate, kFormat.channels, 0.25f);
    fs::create_directories(fs::absolute(file).parent_path());
    media::Encoder encoder(file, kFormat);
    for (int written = 0; written < seconds; ++written)
        encoder.Write(second);
    encoder.Finish();
    return file;
}

fs::path WriteNoiseThatDecodesToABlip(const fs::path& file) {
    constexpr unsigned kSeedThatLooksLikeFrames = 18;
    return WriteFile(file, SeededBytes(1 << 20, kSeedThatLooksLikeFrames));
}

std::vector<float> ReadAudio(const fs::path& file, media::AudioFormat wanted) {
    return media::Decoder(file, wanted).ReadToEnd();
}

} // namespace test
