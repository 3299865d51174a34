#include "media/Decoder.h"

#include "media/Probe.h"
#include "support/AudioFiles.h"
#include "support/Files.h"
#include "support/Signals.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace {

namespace fs = std::filesystem;
using namespace media;
using namespace test;

constexpr int kRate = 44100;

/// A tone with bursts of noise, which make the lossy codecs switch between long and short blocks.
std::vector<float> Song(int seconds) {
    auto song = Tone(440, seconds * kRate, kRate, 2, 0.3f);
    const auto noise = SeededNoise(seconds * kRate);
    for (std::size_t i = 0; i < song.size(); ++i)
        song[i] += i % 9000 < 400 ? noise[i] : 0;
    return song;
}

fs::path Transcoded(const std::vector<float>& song, const std::string& name, const std::string& options = "") {
    WriteAudio("source.wav", song);
    EXPECT_EQ(std::system(("ffmpeg -y -v error -nostdin -i source.wav " + options + " " + name).c_str()), 0);
    return name;
}

struct Container {
    const char* file;
    const char* options;
    float tolerance;
};

class Seeking : public testing::TestWithParam<Container> {};

TEST_P(Seeking, EqualsStraightDecoding) {
    const fs::path file = Transcoded(Song(8), GetParam().file, GetParam().options);
    for (const int rate : {kRate, 48000, 8000}) {
        const auto straight = ReadAudio(file, {rate, 2});
        const auto total = std::ssize(straight) / 2;
        std::vector<std::int64_t> places{total - 1, 0, 1, total, total + rate, total - 3000};
        for (int step = 1; step < 40; ++step)
            places.push_back(step * 104729LL % total);

        Decoder decoder(file, {rate, 2});
        for (const std::int64_t frame : places) {
            decoder.Seek(frame);
            std::vector<float> samples(2 * 4000);
            samples.resize(2 * decoder.Read(samples));
            const auto rest = std::span(straight).subspan(2 * std::min(frame, total));
            EXPECT_LE(PeakError(samples, rest.first(std::min<std::size_t>(rest.size(), 2 * 4000))),
                      rate == kRate ? GetParam().tolerance : 1e-4f)
                << "frame " << frame << " at " << rate;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Seeking,
                         testing::Values(Container{"pcm.wav", "", 0}, Container{"lossless.flac", "", 0},
                                         Container{"cbr.mp3", "-b:a 32k", 1e-4f},
                                         Container{"vbr.mp3", "-q:a 4 -write_xing 0", 1e-4f},
                                         Container{"aac.m4a", "-aac_pns 0", 1e-4f}, Container{"vorbis.ogg", "", 1e-4f}),
                         [](const auto& info) { return fs::path(info.param.file).stem().string(); });

TEST(Decoder, DeliversAnySourceInTheWantedFormatAtItsLevel) {
    for (const AudioFormat source : {AudioFormat{8000, 1}, AudioFormat{96000, 2}, AudioFormat{48000, 6}}) {
        WriteAudio("song.wav", Tone(440, source.sample_rate, source.sample_rate, source.channels), source);
        const auto samples = ReadAudio("song.wav", {kRate, 2});
        EXPECT_NEAR(std::ssize(samples), 2 * kRate, 2);
        EXPECT_GT(SignalToErrorDb(samples, Tone(440, kRate)), 40) << source.channels << " channels";
    }
}

TEST(Decoder, FollowsAFormatThatChangesMidway) {
    const auto first = ReadFile(Transcoded(Song(2), "first.mp3"));
    const auto second = ReadFile(Transcoded(Song(2), "second.mp3", "-ar 32000 -ac 1"));
    EXPECT_NEAR(std::ssize(ReadAudio(WriteFile("joined.mp3", first + second), {kRate, 2})), 2 * 4 * kRate, kRate / 2);
}

TEST(Decoder, SkipsDamageAndPlaysACutFileToItsEnd) {
    for (const char* name : {"song.mp3", "song.flac", "song.ogg"}) {
        std::string bytes = ReadFile(Transcoded(Song(8), name));
        bytes.replace(bytes.size() / 2, 600, SeededBytes(600));
        EXPECT_GT(std::ssize(ReadAudio(WriteFile(name, bytes))), 2 * 6 * kRate) << name;
        EXPECT_GT(std::ssize(ReadAudio(WriteFile(name, bytes.substr(0, bytes.size() / 2)))), 2 * 2 * kRate) << name;
    }
}

/// What the decoder mostly refused is not a song, however many frames it found; a damaged song still is one.
TEST(Decoder, RefusesNoiseThatDecodesToABlipAndKeepsWhatADamagedSongHolds) {
    const std::string song = ReadFile(Transcoded(Song(30), "song.mp3"));
    std::string damaged = song;
    damaged.replace(damaged.size() / 2, 16 * 1024, SeededBytes(16 * 1024));
    const std::pair<fs::path, int> kept[] = {
        {WriteFile("damaged.mp3", damaged), 28},
        {WriteFile("first half.mp3", song.substr(0, song.size() / 2)), 14},
        {Transcoded(std::vector<float>(2 * 30 * kRate), "silent.mp3"), 30},
        {WriteOggWithDamagedPages("a third damaged.opus", 33), 19},
        {WriteOggWithDamagedPages("half damaged.opus", 50), 14},
        {WriteFile("a fifth.wav", ReadFile(WriteAudio("whole.wav", Song(30))).substr(0, 2 << 20)), 5},
    };
    for (const auto& [file, seconds] : kept)
        EXPECT_GE(std::ssize(ReadAudio(file, {kRate, 2})), 2 * seconds * kRate) << file;

    // Pages that fail their checksum are refused, and a header declares a length of which the noise holds little.
    for (const fs::path& noise :
         {WriteNoiseThatDecodesToABlip("noise.mp3"), WriteOggWithDamagedPages("bad.opus", 60),
          WriteWmaHeaderOverNoise("noise.wma"), WriteFile("a twentieth.wav", ReadFile("whole.wav").substr(0, 1 << 18))})
        EXPECT_THROW(Decoder(noise).ReadToEnd(), Error) << noise;
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The burst becomes silence of its length; all before it is as it was.
TEST(Decoder, SilencesAFrameThatDecodesToABurst) {
    const fs::path damaged = WriteMp3WithABurst("burst.mp3", "clean.mp3");
    const auto clean = ReadAudio("clean.mp3");
    Decoder decoder(damaged);
    const auto samples = decoder.ReadToEnd();

    EXPECT_EQ(decoder.SilencedFrames(), 2); // Through the bit reservoir, the damage reaches into the next frame.
    ASSERT_EQ(samples.size(), clean.size());
    EXPECT_LE(Peak(samples), Peak(clean));
    const std::size_t before = clean.size() * 2 / 5;
    EXPECT_TRUE(std::equal(clean.begin(), clean.begin() + before, samples.begin()));
}

/// Lossy codecs overshoot full scale on hard-clipped noise, the loudest of masters, by far more than on real songs.
TEST(Decoder, DeliversTheLoudestMastersUntouched) {
    auto clipped = SeededNoise(10 * kRate);
    for (float& sample : clipped)
        sample = std::clamp(16 * sample, -1.0f, 1.0f);
    for (const char* file : {"clipped.m4a", "clipped.mp3", "clipped.opus", "clipped.ogg"}) {
        Decoder decoder(Transcoded(clipped, file));
        const auto samples = decoder.ReadToEnd();
        EXPECT_EQ(decoder.SilencedFrames(), 0) << file;
        EXPECT_GT(Peak(samples), 2.8f) << file; // +9 dBFS
    }
    Decoder wav(WriteAudio("loud.wav", std::vector<float>(2 * kRate, 100.0f)));
    EXPECT_EQ(Peak(wav.ReadToEnd()), 100.0f);
}

TEST(Decoder, AReadErrorIsNotTheEndOfTheSong) {
    Decoder decoder(WriteAudio("song.wav", Song(20)));
    const int folder = open(".", O_RDONLY);
    for (const auto& link : fs::directory_iterator("/proc/self/fd")) {
        if (std::error_code gone; fs::equivalent(link, "song.wav", gone))
            dup2(folder, std::stoi(link.path().filename()));
    }
    close(folder);
    EXPECT_THROW(decoder.ReadToEnd(), Error);
}

TEST(Decoder, RefusesWhatIsNotASong) {
    mkfifo("pipe.wav", 0600);
    WriteFile("empty.mp3", "");
    WriteFile("text.flac", "just words");
    for (const char* name : {"missing.wav", "empty.mp3", "text.flac", "pipe.wav", "."})
        EXPECT_THROW(Decoder{name}, Error) << name;
}

TEST(Decoder, TakesEveryNameForAFile) {
    const auto song = SeededNoise(100);
    for (const char* name : {"concat:a|b.wav", "pipe:0.wav", "http:x.wav", "песня 歌 %03d.wav"})
        EXPECT_EQ(ReadAudio(WriteAudio(name, song)), song) << name;
}

TEST(Probe, ReadsTagsCoverAndStream) {
    ASSERT_EQ(std::system("ffmpeg -v error -nostdin -f lavfi -i color=s=16x16 -frames:v 1 cover.png"), 0);
    const FileInfo info = Probe(Transcoded(Song(3), "song.mp3",
                                           "-i cover.png -map 0 -map 1 -c:v copy -b:a 192k "
                                           "-metadata title=Été"));
    EXPECT_EQ(info.title, "Été");
    EXPECT_EQ(info.cover, ReadFile("cover.png"));
    EXPECT_NEAR(info.duration_seconds.value(), 3, 0.1);
    EXPECT_EQ(info.audio.value().bit_rate, 192000);
    EXPECT_FALSE(Probe("cover.png").audio);
}

} // namespace
