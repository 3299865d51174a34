#include "support/AudioFiles.h"

#include "media/Decoder.h"
#include "media/Encoder.h"
#include "support/Files.h"
#include "support/Signals.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numbers>
#include <random>
#include <sstream>
#include <stdexcept>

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

fs::path WriteOggWithDamagedPages(const fs::path& file, int percent, const std::string& options) {
    constexpr std::size_t kPageHeaderBytes = 27;
    std::string ogg = EncodedNoise(file, 30, options);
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

std::vector<float> Music(int seconds, float peak) {
    constexpr int kRate = 44100;
    constexpr double kTau = 2 * std::numbers::pi;
    const std::int64_t frames = std::int64_t{seconds} * kRate;
    const std::vector<float> noise = SeededNoise(frames, 2, 7);
    std::vector<float> song(frames * 2);
    double phase = 0;
    for (std::int64_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double pitch = 220 * (1 + 0.02 * std::sin(kTau * 5 * t)) * (static_cast<int>(t) % 4 < 2 ? 1.0 : 1.26);
        phase += kTau * pitch / kRate;
        const double syllables = 0.5 + 0.5 * std::pow(std::sin(kTau * 3 * t), 2);
        const double voice = syllables * (0.5 * std::sin(phase) + 0.25 * std::sin(2 * phase) +
                                          0.15 * std::sin(3 * phase) + 0.08 * std::sin(5 * phase));
        const bool quiet = t >= 10 && t < 13;
        double left = 0.35 * voice * (quiet ? 0.1 : 1);
        double right = left;
        if (!quiet) {
            const double beat = std::fmod(t, 0.5);
            const double snare_time = std::fmod(t + 0.25, 0.5);
            const double hat_time = std::fmod(t, 0.125);
            const double bass = 0.25 * std::sin(kTau * (static_cast<int>(2 * t) % 3 != 0 ? 55 : 82.4) * t);
            const double kick = 0.6 * std::exp(-beat * 25) * std::sin(kTau * (50 + 100 * std::exp(-beat * 30)) * beat);
            const double snare = 0.7 * std::exp(-snare_time * 35) * noise[2 * i];
            const double hat = 0.24 * std::exp(-hat_time * 200) * noise[2 * i + 1];
            left += bass + kick + snare + 0.7 * hat;
            right += bass + kick + 0.8 * snare + hat;
        }
        song[2 * i] = static_cast<float>(left);
        song[2 * i + 1] = static_cast<float>(right);
    }
    const float loudest = std::ranges::max(song, {}, [](float sample) { return std::abs(sample); });
    for (float& sample : song)
        sample *= peak / std::abs(loudest);
    return song;
}

std::vector<float> ChorusAfterVerse(int seconds, std::int64_t entry, std::int64_t bar_samples) {
    constexpr int kRate = 44100;
    constexpr double kTau = 2 * std::numbers::pi;
    constexpr std::array<std::array<double, 3>, 3> kChords{
        {{261.6, 329.6, 392.0}, {293.7, 370.0, 440.0}, {246.9, 311.1, 370.0}}};
    std::vector<float> song = Music(seconds);
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(-1, 1);
    for (std::int64_t i = 0; i < std::ssize(song) / 2; ++i) {
        if (i < entry) {
            song[2 * i] *= 0.35f;
            song[2 * i + 1] *= 0.35f;
            continue;
        }
        const double t = static_cast<double>(i) / kRate;
        const std::int64_t bar = bar_samples > 0 ? (i - entry) / bar_samples : 0;
        const double since = static_cast<double>(i - entry - bar * bar_samples) / kRate;
        double chord = 0;
        for (const double pitch : kChords[static_cast<std::size_t>(bar) % kChords.size()])
            for (int harmonic = 1; harmonic <= 6; ++harmonic)
                chord += std::sin(kTau * pitch * harmonic * t) / harmonic;
        chord *= 0.08 * std::min(1.0, since / 0.003);
        const double crash = 0.5 * std::exp(-since * 3) * unit(random) * std::min(1.0, since / 0.001);
        const double kick = 0.7 * std::exp(-since * 25) * std::sin(kTau * (50 + 100 * std::exp(-since * 30)) * since);
        song[2 * i] += static_cast<float>(chord + crash + kick);
        song[2 * i + 1] += static_cast<float>(chord + 0.8 * crash + kick);
    }
    const float loudest = std::ranges::max(song, {}, [](float sample) { return std::abs(sample); });
    for (float& sample : song)
        sample *= 0.89f / std::abs(loudest);
    return song;
}

std::vector<float> AttacksAfterSilence(int seconds) {
    constexpr int kRate = 44100;
    constexpr double kTau = 2 * std::numbers::pi;
    constexpr double kAttackSeconds = 0.002;
    std::vector<float> song(std::size_t{2} * seconds * kRate);
    std::mt19937 random(5);
    std::uniform_real_distribution<double> gap(0.3, 3.0);
    std::uniform_real_distribution<double> unit(-1, 1);
    int note = 0;
    for (double start = 0.5; start < seconds - 1; start += 0.3 + gap(random), ++note) {
        const auto first = static_cast<std::int64_t>(start * kRate);
        const double pitch = 110 * std::pow(2, ((note + 1) * 5 % 12) / 12.0);
        for (std::int64_t i = 0; i < kRate && first + i < std::int64_t{seconds} * kRate; ++i) {
            const double t = static_cast<double>(i) / kRate;
            double sample = 0;
            if (note % 3 == 0) {
                for (int harmonic = 1; harmonic <= 8; ++harmonic)
                    sample += std::exp(-t * (3 + 2 * harmonic)) * std::sin(kTau * pitch * harmonic * t) / harmonic;
                sample *= std::min(1.0, t / kAttackSeconds);
            } else if (note % 3 == 1) {
                sample = std::exp(-t * 25) * std::sin(kTau * (50 + 100 * std::exp(-t * 30)) * t) +
                         0.5 * std::exp(-t * 40) * unit(random);
            } else {
                sample = 0.8 * std::exp(-t * 35) * unit(random);
            }
            song[2 * (first + i)] += static_cast<float>(sample);
            song[2 * (first + i) + 1] += static_cast<float>(0.9 * sample);
        }
    }
    const float loudest = std::ranges::max(song, {}, [](float sample) { return std::abs(sample); });
    for (float& sample : song)
        sample *= 0.89f / loudest;
    return song;
}

namespace {

/// Adds voices to a stereo song, each from its start for its length, panned from -1 (left) to 1 (right).
class Mixdown {
public:
    static constexpr int kRate = 44100;

    explicit Mixdown(int seconds) : left_(std::size_t{kRate} * seconds), right_(left_.size()) {}

    /// `voice` gives the sample at each time in seconds since `start_seconds`.
    template <class Voice> void Add(double start_seconds, double length_seconds, double pan, Voice&& voice) {
        const auto first = static_cast<std::int64_t>(start_seconds * kRate);
        const auto length = static_cast<std::int64_t>(length_seconds * kRate);
        for (std::int64_t i = 0; i < length && first + i < std::ssize(left_); ++i) {
            const double sample = voice(static_cast<double>(i) / kRate);
            left_[first + i] += sample * (1 - pan);
            right_[first + i] += sample * (1 + pan);
        }
    }

    /// Interleaved, its loudest sample at `peak`.
    std::vector<float> Song(double peak) const {
        double loudest = 0;
        for (std::size_t i = 0; i < left_.size(); ++i)
            loudest = std::max({loudest, std::abs(left_[i]), std::abs(right_[i])});
        std::vector<float> song(2 * left_.size());
        for (std::size_t i = 0; i < left_.size(); ++i) {
            song[2 * i] = static_cast<float>(peak * left_[i] / loudest);
            song[2 * i + 1] = static_cast<float>(peak * right_[i] / loudest);
        }
        return song;
    }

private:
    std::vector<double> left_;
    std::vector<double> right_;
};

/// Noise that fades by `fade` a second (in nepers), from `level`, the same for a seed.
auto FadingNoise(double level, double fade, unsigned seed) {
    return [level, fade, random = std::mt19937(seed), unit = std::uniform_real_distribution<double>(-1, 1)](
               double t) mutable { return level * std::exp(-t * fade) * unit(random); };
}

} // namespace

std::vector<float> Band(int seconds, unsigned seed) {
    constexpr double kTau = 2 * std::numbers::pi;
    constexpr std::array kRoots{110.0, 146.8, 98.0, 130.8};
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> chance(0, 1);
    const double beat = 60 / (84 + 60 * chance(random));
    Mixdown band(seconds);
    for (double t = 0.25; t < seconds - 1; t += beat / 2) {
        const auto step = static_cast<int>(std::lround((t - 0.25) / (beat / 2)));
        const int bar = step / 8;
        const double root = kRoots[static_cast<std::size_t>(bar) % kRoots.size()];
        const double velocity = 0.6 + 0.4 * chance(random);
        const auto voice_seed = static_cast<unsigned>(step);
        if (step % 4 == 0 || chance(random) < 0.15)
            band.Add(t, 0.4, 0, [&](double x) {
                return velocity * std::exp(-x * 20) * std::sin(kTau * (45 + 110 * std::exp(-x * 35)) * x);
            });
        if (step % 4 == 2)
            band.Add(t, 0.3, 0.1, [&, noise = FadingNoise(0.6 * velocity, 30, voice_seed)](double x) mutable {
                return noise(x) + 0.4 * velocity * std::exp(-x * 40) * std::sin(kTau * 190 * x);
            });
        else if (chance(random) < 0.3)
            band.Add(t, 0.2, 0.1, FadingNoise(0.2 * velocity, 50, voice_seed + 7));
        band.Add(t, 0.08, -0.4, FadingNoise(0.15 * velocity, 150, voice_seed + 13));
        if (step % 8 == 0 && bar % 2 == 0)
            band.Add(t, 2.5, 0.3, [noise = FadingNoise(0.45, 2.5, voice_seed + 29)](double x) mutable {
                return noise(x) * std::min(1.0, x / 0.0005);
            });
        if (step % 8 == 7 && chance(random) < 0.5)
            for (int tom = 0; tom < 3; ++tom)
                band.Add(t + tom * beat / 6, 0.3, -0.2 + 0.2 * tom, [pitch = 160.0 - 30 * tom](double x) {
                    return 0.6 * std::exp(-x * 12) * std::sin(kTau * pitch * (1 + 0.3 * std::exp(-x * 20)) * x);
                });
        band.Add(t, beat / 2, 0, [&](double x) {
            const double pitch = root / 2 * (step % 3 == 2 ? 1.5 : 1);
            return 0.35 * std::exp(-x * 4) * std::tanh(2 * std::sin(kTau * pitch * x)) * std::min(1.0, x / 0.004);
        });
        if (step % 2 == 1 && chance(random) < 0.6)
            band.Add(t, 0.15, -0.3, [&](double x) {
                double chord = 0;
                for (const double interval : {1.0, 1.26, 1.5, 2.0})
                    for (int harmonic = 1; harmonic <= 5; ++harmonic)
                        chord += std::sin(kTau * root * 2 * interval * harmonic * x) / (harmonic * harmonic);
                return 0.12 * chord * std::exp(-x * 18) * std::min(1.0, x / 0.002);
            });
        if (chance(random) < 0.45) {
            const double pitch = root * 4 * std::pow(2, static_cast<int>(chance(random) * 8) / 12.0);
            const double offbeat = chance(random) < 0.3 ? beat / 4 : 0;
            band.Add(t + offbeat, 0.8, 0.4, [pitch](double x) {
                double pluck = 0;
                for (int harmonic = 1; harmonic <= 10; ++harmonic)
                    pluck += std::exp(-x * (2 + 1.5 * harmonic)) * std::sin(kTau * pitch * harmonic * x) / harmonic;
                return 0.25 * pluck * std::min(1.0, x / 0.001);
            });
        }
    }
    return band.Song(0.89);
}

std::vector<float> HitsOverAQuietBed(int seconds, unsigned seed, double bed_db) {
    constexpr double kTau = 2 * std::numbers::pi;
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> chance(0, 1);
    Mixdown song(seconds);
    // The right channel 0.9 times the left.
    constexpr double kPadPan = -1.0 / 19;
    song.Add(0, seconds, kPadPan, [level = std::pow(10, bed_db / 20) / 3 / (1 - kPadPan)](double t) {
        double pad = 0;
        for (const double pitch : {220.0, 277.2, 329.6, 440.0})
            for (int harmonic = 1; harmonic <= 4; ++harmonic)
                pad += std::sin(kTau * pitch * harmonic * t + harmonic) / (harmonic * harmonic);
        return pad * level * (0.8 + 0.2 * std::sin(kTau * 0.3 * t)) * std::min(1.0, t / 0.5);
    });
    for (double t = 1 + chance(random); t < seconds - 1; t += 1.1 + 1.2 * chance(random)) {
        const double velocity = 0.6 + 0.4 * chance(random);
        const auto noise_seed = static_cast<unsigned>(t * 1000);
        switch (static_cast<int>(chance(random) * 6)) {
        case 0:
            song.Add(t, 0.4, 0, [&](double x) {
                return velocity * std::exp(-x * 20) * std::sin(kTau * (45 + 110 * std::exp(-x * 35)) * x);
            });
            break;
        case 1:
            song.Add(t, 0.3, 0.1, [&, noise = FadingNoise(0.6 * velocity, 30, noise_seed)](double x) mutable {
                return noise(x) + 0.4 * velocity * std::exp(-x * 40) * std::sin(kTau * 190 * x);
            });
            break;
        case 2:
            song.Add(t, 0.3, -0.2, [&](double x) {
                return 0.8 * velocity * std::exp(-x * 12) * std::sin(kTau * 140 * (1 + 0.3 * std::exp(-x * 20)) * x);
            });
            break;
        case 3:
            song.Add(t, 2.5, 0.3, [noise = FadingNoise(0.6 * velocity, 2.5, noise_seed)](double x) mutable {
                return noise(x) * std::min(1.0, x / 0.0005);
            });
            break;
        case 4:
            song.Add(t, 0.05, 0.2, FadingNoise(0.7 * velocity, 200, noise_seed));
            break;
        default:
            song.Add(t, 0.8, -0.3, [&](double x) {
                double pluck = 0;
                for (int harmonic = 1; harmonic <= 10; ++harmonic)
                    pluck += std::exp(-x * (2 + 1.5 * harmonic)) * std::sin(kTau * 196 * harmonic * x) / harmonic;
                return 0.5 * velocity * pluck * std::min(1.0, x / 0.001);
            });
        }
    }
    return song.Song(0.89);
}

std::vector<float> ShortHitsAfterSilence(int seconds, double fade, unsigned seed) {
    constexpr double kTau = 2 * std::numbers::pi;
    constexpr double kStrike = 0.0003;
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> chance(0, 1);
    Mixdown song(seconds);
    int kind = 0;
    for (double t = 0.7 + chance(random); t < seconds - 1; t += 0.6 + 1.5 * chance(random), ++kind) {
        const auto struck = [fade, velocity = 0.6 + 0.4 * chance(random)](double x) {
            return velocity * std::exp(-x * fade) * std::min(1.0, x / kStrike);
        };
        const auto noise_seed = static_cast<unsigned>(t * 1000);
        switch (kind % 3) {
        case 0:
            song.Add(t, 0.5, 0.2, [struck, noise = FadingNoise(1, 0, noise_seed)](double x) mutable {
                return struck(x) * noise(x);
            });
            break;
        case 1:
            song.Add(t, 0.5, 0, [struck](double x) { return struck(x) * 0.8 * std::sin(kTau * 820 * x); });
            break;
        default:
            song.Add(t, 0.5, -0.1, [struck, noise = FadingNoise(0.6, 0, noise_seed)](double x) mutable {
                return struck(x) * (noise(x) + 0.4 * std::sin(kTau * 210 * x));
            });
        }
    }
    return song.Song(0.89);
}

fs::path Encoded(std::span<const float> song, const fs::path& file, const std::string& options) {
    const fs::path source = fs::absolute(file).parent_path() / "song source.wav";
    WriteAudio(source, song);
    const std::string command =
        "ffmpeg -y -v error -nostdin -i '" + source.string() + "' " + options + " '" + file.string() + "'";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("ffmpeg failed: " + command);
    fs::remove(source);
    return file;
}

namespace {

/// What a command writes to its standard output.
std::string OutputOf(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        throw std::runtime_error("cannot run: " + command);
    std::string output;
    std::array<char, 1 << 16> buffer{};
    for (std::size_t read = 0; (read = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;)
        output.append(buffer.data(), read);
    return output;
}

/// Ogg's checksum of a page whose checksum field is zero.
std::uint32_t OggChecksum(std::string_view page) {
    std::uint32_t crc = 0;
    for (const char byte : page) {
        crc ^= std::uint32_t{static_cast<unsigned char>(byte)} << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

struct Place {
    std::size_t begin;
    std::size_t end;
    std::size_t page = std::string::npos; ///< In Ogg, where the page that holds it begins.
};

/// The body of a packet that lies whole inside one Ogg page, `where` into the file.
Place OggPacket(const std::string& ogg, double where) {
    constexpr std::size_t kPageHeaderBytes = 27;
    std::vector<std::size_t> pages;
    for (std::size_t at = ogg.find("OggS"); at != std::string::npos; at = ogg.find("OggS", at + 1))
        pages.push_back(at);
    for (std::size_t i = static_cast<std::size_t>(static_cast<double>(pages.size()) * where); i < pages.size(); ++i) {
        const std::size_t page = pages[i];
        const std::size_t segments = static_cast<unsigned char>(ogg[page + kPageHeaderBytes - 1]);
        const std::size_t body = page + kPageHeaderBytes + segments;
        const bool continued = (ogg[page + 5] & 1) != 0;
        std::size_t start = 0;
        std::size_t offset = 0;
        for (std::size_t segment = 0; segment < segments; ++segment) {
            const std::size_t lacing = static_cast<unsigned char>(ogg[page + kPageHeaderBytes + segment]);
            offset += lacing;
            if (lacing == 255)
                continue;
            if ((start > 0 || !continued) && offset - start > 8)
                return {body + start, body + offset, page};
            start = offset;
        }
    }
    throw std::runtime_error("no whole packet in a page");
}

void RenewOggChecksum(std::string& ogg, std::size_t page) {
    constexpr std::size_t kPageHeaderBytes = 27;
    constexpr std::size_t kChecksumAt = 22;
    const std::size_t segments = static_cast<unsigned char>(ogg[page + kPageHeaderBytes - 1]);
    std::size_t end = page + kPageHeaderBytes + segments;
    for (std::size_t segment = 0; segment < segments; ++segment)
        end += static_cast<unsigned char>(ogg[page + kPageHeaderBytes + segment]);
    ogg.replace(page + kChecksumAt, 4, 4, '\0');
    std::uint32_t crc = OggChecksum(std::string_view(ogg).substr(page, end - page));
    for (int i = 0; i < 4; ++i, crc >>= 8)
        ogg[page + kChecksumAt + i] = static_cast<char>(crc & 0xFF);
}

/// The body of `packet` of `file`, without the frame's header.
Place PacketBody(const fs::path& file, const PacketPlace& packet) {
    const std::string extension = file.extension().string();
    const std::size_t header = extension == ".mp3" ? 4 : extension == ".aac" ? 7 : extension == ".ac3" ? 5 : 0;
    const auto begin = static_cast<std::size_t>(packet.place);
    return {begin + header, begin + static_cast<std::size_t>(packet.bytes)};
}

/// Whether `file` is named as an Ogg file, whose pages a flipped bit would fail.
bool IsOgg(const fs::path& file) {
    const std::string extension = file.extension().string();
    return extension == ".ogg" || extension == ".opus";
}

void FlipBits(std::string& bytes, const Place& place, std::mt19937& random, int flips) {
    std::uniform_int_distribution<std::size_t> byte(place.begin, place.end - 1);
    std::uniform_int_distribution<int> bit(0, 7);
    for (int flip = 0; flip < flips; ++flip)
        bytes[byte(random)] ^= static_cast<char>(1 << bit(random));
}

} // namespace

std::vector<PacketPlace> PacketsThatFfprobeLists(const fs::path& file) {
    const std::string listing = OutputOf("ffprobe -v error -select_streams a -show_entries packet=pos,size -of "
                                         "compact=p=0 '" +
                                         file.string() + "'");
    std::vector<PacketPlace> packets;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        // "size=<bytes>|pos=<place>", whatever order ffprobe gives them in.
        const std::size_t size = line.find("size=");
        const std::size_t place = line.find("pos=");
        if (size != std::string::npos && place != std::string::npos)
            packets.push_back({std::stoll(line.substr(place + 4)), std::stoll(line.substr(size + 5))});
    }
    return packets;
}

fs::path WriteWithADamagedFrame(const fs::path& clean, const fs::path& damaged, unsigned seed, int flips,
                                double where) {
    if (!IsOgg(clean))
        return WriteWithDamagedFrames(clean, damaged, seed, 1, flips, where);
    std::string bytes = ReadFile(clean);
    const Place packet = OggPacket(bytes, where);
    std::mt19937 random(seed);
    FlipBits(bytes, packet, random, flips);
    RenewOggChecksum(bytes, packet.page);
    return WriteFile(damaged, bytes);
}

fs::path WriteWithDamagedFrames(const fs::path& clean, const fs::path& damaged, unsigned seed, int frames, int flips,
                                double where) {
    if (IsOgg(clean))
        throw std::invalid_argument("Ogg pages would fail their checksums: " + clean.string());
    std::string bytes = ReadFile(clean);
    const std::vector<PacketPlace> packets = PacketsThatFfprobeLists(clean);
    const auto first = static_cast<std::size_t>(static_cast<double>(packets.size()) * where);
    std::mt19937 random(seed);
    for (std::size_t i = first; i < first + static_cast<std::size_t>(frames); ++i)
        FlipBits(bytes, PacketBody(clean, packets.at(i)), random, flips);
    return WriteFile(damaged, bytes);
}

fs::path WriteWithDamageSpread(const fs::path& clean, const fs::path& damaged, unsigned seed, int flips, double until) {
    if (IsOgg(clean))
        throw std::invalid_argument("Ogg pages would fail their checksums: " + clean.string());
    std::string bytes = ReadFile(clean);
    const std::vector<PacketPlace> packets = PacketsThatFfprobeLists(clean);
    const PacketPlace last = packets.at(static_cast<std::size_t>(static_cast<double>(packets.size()) * until));
    std::mt19937 random(seed);
    FlipBits(bytes,
             {static_cast<std::size_t>(packets.front().place), static_cast<std::size_t>(last.place + last.bytes)},
             random, flips);
    return WriteFile(damaged, bytes);
}

std::string RenewedOggChecksums(std::string ogg) {
    for (std::size_t at = ogg.find("OggS"); at != std::string::npos; at = ogg.find("OggS", at + 1))
        RenewOggChecksum(ogg, at);
    return ogg;
}

float PeakThatFfmpegDecodes(const fs::path& file) {
    const std::string decoded = OutputOf("ffmpeg -v quiet -nostdin -i '" + file.string() + "' -f f32le -");
    std::vector<float> samples(decoded.size() / sizeof(float));
    std::memcpy(samples.data(), decoded.data(), samples.size() * sizeof(float));
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

std::int64_t FramesThatFfmpegDecodes(const fs::path& file) {
    const std::string decoded = OutputOf("ffmpeg -v quiet -nostdin -i '" + file.string() + "' -f f32le -ac 1 -");
    return static_cast<std::int64_t>(decoded.size() / sizeof(float));
}

std::vector<float> ReadAudio(const fs::path& file, media::AudioFormat wanted) {
    return media::Decoder(file, wanted).ReadToEnd();
}

} // namespace test
