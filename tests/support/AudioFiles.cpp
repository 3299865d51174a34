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

namespace {

/// Where each frame of an MPEG-1 layer III stream begins.
std::vector<std::size_t> Mp3FrameStarts(const std::string& mp3) {
    constexpr int kKilobitsByIndex[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
    constexpr int kRates[] = {44100, 48000, 32000};
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at + 4 <= mp3.size();) {
        const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(mp3[at + i]); };
        const int bitrate_index = byte(2) >> 4;
        const int rate_index = (byte(2) >> 2) & 3;
        if (byte(0) != 0xFF || (byte(1) & 0xFE) != 0xFA || bitrate_index == 0 || bitrate_index == 15 ||
            rate_index == 3) {
            ++at;
            continue;
        }
        starts.push_back(at);
        at += 144000 * kKilobitsByIndex[bitrate_index] / kRates[rate_index] + ((byte(2) >> 1) & 1);
    }
    return starts;
}

/// The bytes of `seconds` of noise in a file that ffmpeg writes with `options`.
std::string EncodedNoise(const fs::path& file, int seconds, const std::string& options) {
    const fs::path source = fs::absolute(file).parent_path() / "noise source.wav";
    WriteAudio(source, SeededNoise(seconds * 44100));
    const std::string command =
        "ffmpeg -y -v error -nostdin -i '" + source.string() + "' " + options + " '" + file.string() + "'";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("ffmpeg failed: " + command);
    fs::remove(source);
    return ReadFile(file);
}

} // namespace

fs::path WriteOggWithDamagedPages(const fs::path& file, int percent) {
    constexpr std::size_t kPageHeaderBytes = 27;
    std::string ogg = EncodedNoise(file, 30, "-c:a libopus -b:a 96k -page_duration 20000");
    std::vector<std::size_t> pages;
    for (std::size_t at = ogg.find("OggS"); at != std::string::npos; at = ogg.find("OggS", at + 1))
        pages.push_back(at);
    // The first two pages hold the stream's headers.
    for (std::size_t page = 2; page + 1 < pages.size(); ++page) {
        if (static_cast<int>(page * percent / 100) != static_cast<int>((page + 1) * percent / 100)) {
            const std::size_t body =
                pages[page] + kPageHeaderBytes + static_cast<unsigned char>(ogg[pages[page] + kPageHeaderBytes - 1]);
            ogg.replace(body, 8, SeededBytes(8, static_cast<unsigned>(page)));
        }
    }
    return WriteFile(file, ogg);
}

fs::path WriteWmaHeaderOverNoise(const fs::path& file) {
    constexpr std::string_view kDataObject{"\x36\x26\xb2\x75\x8e\x66\xcf\x11\xa6\xd9\x00\xaa\x00\x62\xce\x6c", 16};
    constexpr std::size_t kKeptBytes = 3000;
    std::string wma = EncodedNoise(file, 40, "-c:a wmav2 -b:a 128k");
    const std::size_t noise = wma.find(kDataObject) + kKeptBytes;
    wma.replace(noise, std::string::npos, SeededBytes(wma.size() - noise));
    return WriteFile(file, wma);
}

fs::path WriteMp3WithABurst(const fs::path& file, const fs::path& clean) {
    // Found by trying seeds: FFmpeg decodes the frame to a peak of +76 dBFS. Of the first 60 seeds, one other gave a
    // burst (+18.5 dBFS); the decoder refused the rest.
    constexpr unsigned kSeedThatDecodesToABurst = 25;
    constexpr std::size_t kHeaderBytes = 4;
    constexpr int kRate = 44100;
    constexpr int kSeconds = 40;

    std::vector<float> song = Tone(440, kSeconds * kRate, kRate, 2, 0.3f);
    const std::vector<float> noise = SeededNoise(kSeconds * kRate);
    for (std::size_t i = 0; i < song.size(); ++i)
        song[i] += i % 9000 < 400 ? noise[i] : 0;
    fs::create_directories(fs::absolute(file).parent_path());
    media::Encoder encoder(file, {kRate, 2}, {.bit_rate = 128000});
    encoder.Write(song);
    encoder.Finish();

    std::string mp3 = ReadFile(file);
    if (!clean.empty())
        WriteFile(clean, mp3);
    const std::vector<std::size_t> starts = Mp3FrameStarts(mp3);
    const std::size_t body = starts.at(starts.size() / 2) + kHeaderBytes;
    const std::size_t length = starts.at(starts.size() / 2 + 1) - body;
    mp3.replace(body, length, SeededBytes(length, kSeedThatDecodesToABurst));
    return WriteFile(file, mp3);
}

std::vector<float> ReadAudio(const fs::path& file, media::AudioFormat wanted) {
    return media::Decoder(file, wanted).ReadToEnd();
}

} // namespace test
