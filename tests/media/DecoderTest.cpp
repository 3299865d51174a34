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
#include <cmath>
#include <cstdint>
#include <string_view>
#include <tuple>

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

    // Pages that fail their checksum are refused, and the demuxers find almost nothing in the bytes after a header.
    for (const fs::path& noise : {WriteNoiseThatDecodesToABlip("noise.mp3"), WriteOggWithDamagedPages("bad.opus", 60),
                                  WriteWmaHeaderOverNoise("noise.wma")})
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

double Db(double level) {
    return 20 * std::log10(level);
}

const std::pair<const char*, const char*> kLossy[] = {
    {".mp3", "-c:a libmp3lame -b:a 128k"}, {".aac", "-c:a aac -b:a 128k"},     {".m4a", "-c:a aac -b:a 128k"},
    {".ogg", "-c:a libvorbis -q:a 4"},     {".opus", "-c:a libopus -b:a 96k"}, {".ac3", "-c:a ac3 -b:a 192k"},
};

/// Damaged frames that decode far above full scale, yet below +20 dBFS, would set the level of every track that is
/// scaled by its peak; so would one that the damage reaches after a burst, or just before it.
TEST(Decoder, SilencesEveryDamagedFrameThatPassesPlusSixDbfs) {
    struct Case {
        const char* extension;
        unsigned seed;
        double peak_db; ///< Of the damaged file, as ffmpeg decodes it.
        double where = 0.5;
    };
    // Found by trying the first 60 seeds of 40 bit flips in the frame halfway through the song, and for AC3 at 0.7 of
    // it too; most others are refused by the decoder or stay within full scale, and no AAC damage passes +6 dBFS. Of
    // MP3 seed 51 and Opus seeds 32 and 42, the frame after the one silenced holds the damage 9.8, 4.2 and 3.5 dB
    // above the clean song's peak, as the song louder. Of Opus seed 44, the first frame of the damage holds the song
    // louder, and the next one tells it. Of AC3 seed 36 at 0.7, the frame before the one silenced holds the damage
    // 3.6 dB above the clean song's peak, too little to stand out. Left out, since the rule still takes it for the
    // song: the MP3 damage of seed 49.
    const Case cases[] = {
        {".mp3", 0, 27.2},       {".mp3", 10, 29.1},     {".mp3", 46, 53.9},     {".mp3", 53, 30.1}, {".mp3", 54, 8.1},
        {".mp3", 51, 22.0},      {".ogg", 15, 8.1},      {".ogg", 19, 13.8},     {".ogg", 4, 15.0},  {".opus", 4, 6.6},
        {".opus", 32, 9.2},      {".opus", 17, 12.6},    {".opus", 42, 46.6},    {".opus", 44, 6.6}, {".ac3", 38, 6.6},
        {".ac3", 12, 11.9, 0.7}, {".ac3", 10, 9.0, 0.7}, {".ac3", 36, 7.8, 0.7},
    };
    const auto song = Music(30);
    for (const auto& [extension, options] : kLossy) {
        const fs::path clean = Encoded(song, std::string("clean") + extension, options);
        const auto expected = ReadAudio(clean);
        for (const Case& c : cases) {
            if (std::string_view(c.extension) != extension)
                continue;
            SCOPED_TRACE(std::string(extension) + " damaged with seed " + std::to_string(c.seed));
            const fs::path damaged =
                WriteWithADamagedFrame(clean, std::string("damaged") + extension, c.seed, 40, c.where);
            ASSERT_NEAR(Db(PeakThatFfmpegDecodes(damaged)), c.peak_db, 0.5) << "the fixture changed";
            Decoder decoder(damaged);
            const auto samples = decoder.ReadToEnd();
            EXPECT_GE(decoder.SilencedFrames(), 1);
            EXPECT_LE(decoder.SilencedFrames(), 5);
            // Frames that the damage made undecodable are passed over.
            ASSERT_NEAR(std::ssize(samples), std::ssize(expected), 2 * 2 * kRate / 2);
            EXPECT_LE(Db(Peak(samples)), Db(Peak(expected)) + 3);
            EXPECT_NEAR(Db(Rms(samples)), Db(Rms(expected)), 0.1);
        }
    }
}

/// WMA's frames are twice as long as most codecs', and damage reaches the frame after the one that it hit all the same:
/// the next frame stands 19 dB above the frame before the damage, as after a hit, and only the second falls back.
TEST(Decoder, SilencesDamageThatTheNextOfWmasLongFramesCarries) {
    // Found by trying the first 100 seeds of 4 to 32 bit flips at 17 places of the band's stream and of the mix's: of
    // 13,600 damaged files, 6 decode above +6 dBFS. Left out, since the rule still takes it for the song: the band's
    // damage of seed 17 at 0.45, whose octaves rise evenly and whose peak stays 9.7 dB above its energy.
    const fs::path clean = Encoded(Band(30, 4), "clean.wma", "-c:a wmav2");
    const fs::path damaged = WriteWithADamagedFrame(clean, "damaged.wma", 17, 16, 0.25);
    ASSERT_NEAR(Db(PeakThatFfmpegDecodes(damaged)), 10.3, 0.5) << "the fixture changed";
    const auto expected = ReadAudio(clean);
    Decoder decoder(damaged);
    const auto samples = decoder.ReadToEnd();
    EXPECT_GE(decoder.SilencedFrames(), 1);
    EXPECT_LE(decoder.SilencedFrames(), 3);
    EXPECT_LE(Db(Peak(samples)), Db(Peak(expected)) + 3);
}

/// Opus carries the damage of one frame into the frames after it, so that it may strike in the next as a snare over a
/// band's music and fade through the frames after; but the whole of that frame stands louder than the music, 7 dB in
/// its median octave, where a snare leaves the music before its strike as it was.
TEST(Decoder, SilencesDamageThatStrikesAsAHitOverABandsMusic) {
    const fs::path clean = Encoded(Band(15, 10), "clean.opus", "-c:a libopus -b:a 64k");
    for (const auto& [seed, flips] : {std::pair{7U, 16}, std::pair{5U, 32}}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const fs::path damaged = WriteWithADamagedFrame(clean, "damaged.opus", seed, flips, 0.8);
        ASSERT_GT(Db(PeakThatFfmpegDecodes(damaged)), 6) << "the fixture changed";
        Decoder decoder(damaged);
        const auto samples = decoder.ReadToEnd();
        EXPECT_GE(decoder.SilencedFrames(), 1);
        EXPECT_LE(Db(Peak(samples)), Db(Peak(ReadAudio(clean))) + 3);
    }
}

/// `song` raised by `gain_db` in float, as a master beyond full scale is.
std::vector<float> Raised(std::vector<float> song, double gain_db) {
    for (float& sample : song)
        sample *= static_cast<float>(std::pow(10, gain_db / 20));
    return song;
}

/// Damages the frame `where` into `clean` (halfway through unless said) by `seed`, which ffmpeg decodes to peak at
/// `peak_db`, and expects the decoder to silence `silenced` frames at least, leaving the song within 3 dB of the clean
/// one's peak.
void ExpectTheDamageSilenced(const fs::path& clean, unsigned seed, double peak_db, std::int64_t silenced,
                             double where = 0.5) {
    const fs::path damaged = WriteWithADamagedFrame(clean, "damaged" + clean.extension().string(), seed, 40, where);
    ASSERT_NEAR(Db(PeakThatFfmpegDecodes(damaged)), peak_db, 0.5) << "the fixture changed";
    Decoder decoder(damaged);
    const auto samples = decoder.ReadToEnd();
    EXPECT_GE(decoder.SilencedFrames(), silenced);
    EXPECT_LE(Db(Peak(samples)), Db(Peak(ReadAudio(clean))) + 3);
}

/// Damage on a short hit's own frame, after silence, fills octaves that the hit leaves empty, and leaves the hit's tone
/// far below the next frame, into which a hit's tone fades: however far below it the frames after stand, it is no hit
/// that faded within its frame.
TEST(Decoder, SilencesDamageOnAShortHitsFrameThatLeavesItsToneBelowTheNext) {
    struct Case {
        double gain_db;
        unsigned seed;
        double peak_db; ///< Of the damaged file, as ffmpeg decodes it.
    };
    // Found by trying the first 60 seeds of 40 bit flips in the frame halfway through the song, at its level and 12 dB
    // louder: of those that decode above +6 dBFS and 3 dB above the clean song, the loudest of each.
    const Case cases[] = {{0, 1, 11.7}, {12, 31, 27.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + " at +" + std::to_string(static_cast<int>(c.gain_db)) + " dB");
        const auto song = Raised(ShortHitsAfterSilence(30, 100, 2), c.gain_db);
        ExpectTheDamageSilenced(Encoded(song, "clean.mp3", "-c:a libmp3lame -q:a 2"), c.seed, c.peak_db, 1);
    }
}

/// Damage may raise a few samples of a frame far above full scale and leave its energy that of the song.
TEST(Decoder, SilencesDamageThatRaisesAFewSamplesAndNotTheEnergy) {
    struct Case {
        unsigned seed;
        double until;
        double peak_db; ///< Of the damaged file, as ffmpeg decodes it.
    };
    // Found by trying the first 60 seeds of 40 bit flips spread over the song up to 0.3, 0.5 and 0.7 of it: of those
    // that decode above +6 dBFS, the one in which a frame that the damage reached stands out by its peak alone.
    const Case cases[] = {{31, 0.3, 10.7}};
    const fs::path clean = Encoded(Music(30), "clean.mp3", "-c:a libmp3lame -b:a 128k");
    const float clean_peak = Peak(ReadAudio(clean));
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + " up to " + std::to_string(c.until));
        const fs::path damaged = WriteWithDamageSpread(clean, "damaged.mp3", c.seed, 40, c.until);
        ASSERT_NEAR(Db(PeakThatFfmpegDecodes(damaged)), c.peak_db, 0.5) << "the fixture changed";
        Decoder decoder(damaged);
        const auto samples = decoder.ReadToEnd();
        EXPECT_GE(decoder.SilencedFrames(), 1);
        EXPECT_LE(Db(Peak(samples)), Db(clean_peak) + 3);
    }
}

/// Damage amid silence fades through the frames after it as a note does, and its first frame passes for an attack, or
/// passes full scale too little to stand out; the frame after it is told for damage, and so is the first.
TEST(Decoder, SilencesDamageAfterSilenceThatPassesForAnAttack) {
    struct Case {
        const char* extension;
        const char* options;
        unsigned seed;
        double peak_db; ///< Of the damaged file, as ffmpeg decodes it.
    };
    // Found by trying the first 60 seeds of 40 bit flips in the frame halfway through the song.
    const Case cases[] = {
        {".opus", "-c:a libopus -b:a 96k", 14, 9.3},  {".opus", "-c:a libopus -b:a 96k", 39, 20.2},
        {".opus", "-c:a libopus -b:a 96k", 51, 22.8}, {".ogg", "-c:a libvorbis -q:a 4", 7, 21.1},
        {".ogg", "-c:a libvorbis -q:a 4", 32, 9.7},   {".ogg", "-c:a libvorbis -q:a 4", 11, 9.9},
    };
    const auto song = AttacksAfterSilence(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.extension) + " damaged with seed " + std::to_string(c.seed));
        ExpectTheDamageSilenced(Encoded(song, std::string("clean") + c.extension, c.options), c.seed, c.peak_db, 2);
    }
}

/// Damage in the silence just before an attack is over at once, whatever comes a few frames after it; the attack after
/// it plays whole.
TEST(Decoder, SilencesABurstInSilenceThatIsOverBeforeTheAttackAfterIt) {
    // Found by trying the first 60 seeds of 40 bit flips in the frame halfway through the song.
    const unsigned seed = 48;
    const fs::path clean = Encoded(AttacksAfterSilence(30), "clean.mp3", "-c:a libmp3lame -b:a 128k");
    const auto expected = ReadAudio(clean);
    const fs::path damaged = WriteWithADamagedFrame(clean, "damaged.mp3", seed);
    ASSERT_NEAR(Db(PeakThatFfmpegDecodes(damaged)), 6.7, 0.5) << "the fixture changed";
    Decoder decoder(damaged);
    const auto samples = decoder.ReadToEnd();
    EXPECT_EQ(decoder.SilencedFrames(), 1);
    EXPECT_LE(Db(Peak(samples)), Db(Peak(expected)) + 3);
    ASSERT_EQ(samples.size(), expected.size());
    EXPECT_NEAR(Db(Rms(samples)), Db(Rms(expected)), 0.1);
}

/// Damage after silence may fade as a short hit does, but it swells to its loudest as the codec's window shapes it,
/// where a hit strikes: it is silenced, with the frame after it that it reaches.
TEST(Decoder, SilencesDamageAfterSilenceThatSwellsToItsLoudest) {
    struct Case {
        const char* extension;
        const char* options;
        double gain_db;
        int fade_ms; ///< Of the song's short hits.
        unsigned hit_seed;
        unsigned seed;
        double peak_db; ///< Of the damaged file, as ffmpeg decodes it.
    };
    // Found by trying the first 60 seeds of 40 bit flips in the frame halfway through the song, at its level and 12 dB
    // louder: the loudest such damage of each codec.
    const Case cases[] = {{".mp3", "-c:a libmp3lame -b:a 128k", 0, 100, 2, 45, 27.5},
                          {".opus", "-c:a libopus -b:a 64k", 12, 160, 3, 8, 36.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.extension) + " damaged with seed " + std::to_string(c.seed));
        const auto song = Raised(ShortHitsAfterSilence(30, c.fade_ms, c.hit_seed), c.gain_db);
        ExpectTheDamageSilenced(Encoded(song, std::string("clean") + c.extension, c.options), c.seed, c.peak_db, 2);
    }
}

/// Damage may scale the music of part of a frame, as a flip of the gain that an MP3 frame gives each of its halves
/// does: the frame holds the same music louder, but only for a burst that is over within it. It is silenced.
TEST(Decoder, SilencesDamageThatScalesTheMusicOfPartOfAFrame) {
    struct Case {
        const char* extension;
        const char* options;
        double gain_db;
        unsigned seed;
        double peak_db; ///< Of the damaged file, as ffmpeg decodes it.
    };
    // Found by trying seeds 0 to 239 of 40 bit flips in the frame halfway through the mix, at its level and 12 dB
    // louder: of those that decode more than 3 dB above the clean song's peak and above +6 dBFS, the loudest of each.
    const Case cases[] = {{".mp3", "-c:a libmp3lame -q:a 2", 0, 86, 14.1},
                          {".mp3", "-c:a libmp3lame -b:a 128k", 0, 163, 13.6},
                          {".opus", "-c:a libopus -b:a 64k", 12, 83, 23.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.extension) + " damaged with seed " + std::to_string(c.seed));
        const auto song = Raised(Music(30), c.gain_db);
        ExpectTheDamageSilenced(Encoded(song, std::string("clean") + c.extension, c.options), c.seed, c.peak_db, 1);
    }
}

/// Damage to an MP3 frame in the silence before a hit reaches the hit's frames a few frames later, which begin their
/// data in its bytes, the bits saved through the silence; the hit then decodes louder, in its own shape. Those frames
/// are silenced too.
TEST(Decoder, SilencesTheFramesThatBeginTheirDataInTheBytesOfADamagedMp3Frame) {
    // Found by trying seeds 60 to 239 of 40 bit flips in the frame 0.3 into the song: two of those that the hit decodes
    // more than 3 dB above the clean song's peak from.
    struct Case {
        unsigned seed;
        double peak_db; ///< Of the damaged file, as ffmpeg decodes it.
    };
    const Case cases[] = {{100, 21.4}, {140, 64.9}};
    const fs::path clean = Encoded(ShortHitsAfterSilence(30, 160, 5), "clean.mp3", "-c:a libmp3lame -q:a 2");
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        ExpectTheDamageSilenced(clean, c.seed, c.peak_db, 3, 0.3);
    }
}

/// Damage to an MP3 frame's side information may leave the data that it says the frame holds running on past where
/// the next frame's begins, as no encoder writes it: whichever of the two the damage hit, the frames that stand out and
/// begin their data in the bytes of either, up to their own, are silenced.
TEST(Decoder, SilencesTheMp3FramesThatReadTheBytesOfFramesWhoseDataOverlaps) {
    // Found by trying seeds 60 to 239 of 40 bit flips in the frames 0.3 into short hits 12 dB louder and halfway
    // through a mix at its level: the loudest of each that decode more than 3 dB above the clean song's peak.
    const fs::path hits = Encoded(Raised(ShortHitsAfterSilence(30, 160, 3), 12), "hits.mp3", "-c:a libmp3lame -q:a 2");
    ExpectTheDamageSilenced(hits, 209, 28.3, 3, 0.3);
    ExpectTheDamageSilenced(Encoded(Music(30), "mix.mp3", "-c:a libmp3lame -q:a 2"), 76, 11.1, 1);
}

/// However many frames in a row the damage hits: each of them may leave its data overlapping the next one's, and the
/// frames that read the first of them are still judged by them.
TEST(Decoder, SilencesTheMp3FramesThatReadTheBytesOfFramesWhoseDataOverlapsAmidALadderOfDamage) {
    struct Case {
        const char* options;
        std::vector<float> song;
        unsigned seed;
        double peak_db; ///< Of the damaged file, as ffmpeg decodes it.
    };
    // Found by trying seeds 0 to 59 of 40 bit flips in each of ten frames in a row, from 0.3, halfway and 0.7 into
    // short hits and a band, at their level and 12 dB louder: two of those that decode more than 3 dB above the clean
    // song's peak while a frame that stands out reads the bytes of the first overlap that the damage left.
    const Case cases[] = {
        {"-c:a libmp3lame -q:a 2", ShortHitsAfterSilence(30, 100, 2), 16, 39.4},
        {"-c:a libmp3lame -b:a 128k", Raised(Band(30, 4), 12), 37, 16.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.options) + ", seed " + std::to_string(c.seed));
        const fs::path clean = Encoded(c.song, "clean.mp3", c.options);
        const fs::path damaged = WriteWithDamagedFrames(clean, "damaged.mp3", c.seed, 10, 40, 0.5);
        ASSERT_NEAR(Db(PeakThatFfmpegDecodes(damaged)), c.peak_db, 0.5) << "the fixture changed";
        EXPECT_LE(Db(Peak(Decoder(damaged).ReadToEnd())), Db(Peak(ReadAudio(clean))) + 3);
    }
}

/// The frames before such damage read none of its bytes: a hit that stands out just before it is delivered whole.
TEST(Decoder, DeliversTheHitJustBeforeMp3FramesWhoseDataOverlapsWhole) {
    const fs::path clean =
        Encoded(Raised(ShortHitsAfterSilence(30, 160, 3), 12), "clean.mp3", "-c:a libmp3lame -q:a 2");
    // The song's first hit, which stands out above the silence before it, in frames 30 to 33; the damage in frame 34.
    const fs::path damaged = WriteWithADamagedFrame(clean, "damaged.mp3", 3, 40, 0.0296);
    const auto expected = ReadAudio(clean);
    Decoder decoder(damaged);
    const auto samples = decoder.ReadToEnd();
    EXPECT_EQ(decoder.SilencedFrames(), 0);
    const std::size_t before_the_damage = std::size_t{2} * 33 * 1152;
    ASSERT_GE(samples.size(), before_the_damage);
    EXPECT_LE(PeakError(std::span(samples).first(before_the_damage), std::span(expected).first(before_the_damage)),
              1e-4f);
}

/// A seek back before damage that was silenced delivers the hits there, whose frames begin their data in the bytes of
/// frames before them, as reading straight through does: what was silenced later reaches none of them.
TEST(Decoder, DeliversTheHitsBeforeSilencedMp3DamageAsStraightDecodingAfterASeekBackToThem) {
    const auto song = Raised(ShortHitsAfterSilence(30, 160, 5), 12);
    const fs::path clean = Encoded(song, "clean.mp3", "-c:a libmp3lame -q:a 2");
    const fs::path damaged = WriteWithADamagedFrame(clean, "damaged.mp3", 11, 40, 0.7);
    const auto straight = ReadAudio(damaged);
    Decoder decoder(damaged);
    decoder.ReadToEnd();
    ASSERT_GE(decoder.SilencedFrames(), 1) << "the fixture changed";
    const std::int64_t from = 5 * kRate;
    decoder.Seek(from);
    const auto rest = decoder.ReadToEnd();
    EXPECT_LE(PeakError(rest, std::span(straight).subspan(2 * from)), 1e-4f);
}

/// A frame silenced as damage counts as refused: a song most of whose frames are damage fails, as one most of whose
/// packets fail does, where it would otherwise come out as silence with a green tick. One damaged frame among a few
/// more still plays.
TEST(Decoder, RefusesASongMostOfWhoseFramesAreSilencedAsDamage) {
    struct Case {
        const char* extension;
        int frames; ///< Of the song before it is encoded.
        unsigned seed;
        bool refused;
    };
    // Found by trying the first 60 seeds of 40 bit flips in the middle frame of songs of a few frames: these decode far
    // above full scale, and are refused only because their silenced frames count. No AAC damage of those seeds
    // decodes above +6 dBFS.
    const Case cases[] = {
        {".mp3", 2048, 4, true},  {".mp3", 2048, 45, true},  {".mp3", 2048, 49, true},
        {".ac3", 4096, 25, true}, {".mp3", 4096, 46, false}, {".ac3", 4096, 34, false},
    };
    const auto song = Music(1);
    for (const auto& [extension, frames, seed, refused] : cases) {
        SCOPED_TRACE(std::string(extension) + ", " + std::to_string(frames) + " frames, seed " + std::to_string(seed));
        const auto lossy = std::ranges::find(kLossy, std::string_view(extension),
                                             [](const auto& entry) { return std::string_view(entry.first); });
        ASSERT_NE(lossy, std::end(kLossy));
        const fs::path clean = Encoded(std::span(song).first(2 * static_cast<std::size_t>(frames)),
                                       std::string("short") + extension, lossy->second);
        const fs::path damaged = WriteWithADamagedFrame(clean, std::string("damaged") + extension, seed);
        ASSERT_GT(Db(PeakThatFfmpegDecodes(damaged)), 6) << "the fixture changed";
        if (refused) {
            EXPECT_THROW(Decoder(damaged).ReadToEnd(), Error);
        } else {
            Decoder decoder(damaged);
            EXPECT_EQ(decoder.ReadToEnd().size(), ReadAudio(clean).size());
            EXPECT_GE(decoder.SilencedFrames(), 1);
        }
    }
}

/// A song that is loud throughout is as loud in every frame, and a clipped master's overshoot is no louder in energy.
TEST(Decoder, LosesNoFrameOfALoudSong) {
    const auto song = Music(30);
    std::vector<std::pair<std::string, std::vector<float>>> sources;
    for (const double gain_db : {18.0, 26.0}) {
        std::vector<float> louder = song;
        for (float& sample : louder)
            sample *= static_cast<float>(std::pow(10, gain_db / 20));
        sources.emplace_back("+" + std::to_string(static_cast<int>(gain_db)) + " dB in float", louder);
    }
    for (const double clipping_db : {12.0, 24.0, 42.0}) {
        std::vector<float> clipped = song;
        for (float& sample : clipped)
            sample = std::clamp(sample * static_cast<float>(std::pow(10, clipping_db / 20)), -1.0f, 1.0f);
        if (clipping_db == 12) {
            // Entering at full level after 2 s of silence.
            clipped.insert(clipped.begin(), 2 * 2 * kRate, 0.0f);
        }
        sources.emplace_back("clipped by " + std::to_string(static_cast<int>(clipping_db)) + " dB", clipped);
    }
    for (const auto& [what, source] : sources) {
        for (const auto& [extension, options] : kLossy) {
            if (std::string_view(extension) == ".aac" || std::string_view(extension) == ".ac3")
                continue;
            Decoder decoder(Encoded(source, std::string("loud") + extension, options));
            const auto samples = decoder.ReadToEnd();
            EXPECT_EQ(decoder.SilencedFrames(), 0) << what << " in " << extension;
            EXPECT_GT(Db(Peak(samples)), what.starts_with("+") ? 16 : 0) << what << " in " << extension;
        }
    }
}

/// A note after silence stands far above the frames before it, and in a master raised in float beyond full scale far
/// above full scale too; but it is the same music as the frames after it, fading, and as loud as the song was before.
TEST(Decoder, LosesNoAttackAfterSilenceInALoudMaster) {
    const std::pair<const char*, const char*> codecs[] = {
        {".mp3", "-c:a libmp3lame -b:a 128k"}, {".mp3", "-c:a libmp3lame -b:a 192k"},
        {".m4a", "-c:a aac -b:a 192k"},        {".ogg", "-c:a libvorbis"},
        {".opus", "-c:a libopus -b:a 128k"},   {".wma", "-c:a wmav2 -b:a 192k"},
    };
    // At +18 dB in MP3, the second frame of a snare 12 s in stands 9 dB above the one before it.
    const auto song = AttacksAfterSilence(40);
    for (const double gain_db : {9.0, 18.0, 24.0}) {
        std::vector<float> louder = song;
        for (float& sample : louder)
            sample *= static_cast<float>(std::pow(10, gain_db / 20));
        for (const auto& [extension, options] : codecs) {
            Decoder decoder(Encoded(louder, std::string("attacks") + extension, options));
            const auto samples = decoder.ReadToEnd();
            EXPECT_EQ(decoder.SilencedFrames(), 0) << "+" << gain_db << " dB in " << extension;
            EXPECT_GT(Db(Peak(samples)), gain_db - 3) << "+" << gain_db << " dB in " << extension;
        }
    }
}

/// Wherever an attack falls in its frame, the next frame carries its note on: delayed through a frame, the attacks of a
/// loud master stay whole.
TEST(Decoder, LosesNoAttackAfterSilenceWhereverItFallsInAFrame) {
    const std::pair<const char*, const char*> codecs[] = {
        {".mp3", "-c:a libmp3lame -b:a 128k"},
        {".aac", "-c:a aac -b:a 128k"},
        {".ogg", "-c:a libvorbis"},
        {".opus", "-c:a libopus -b:a 96k"},
    };
    constexpr float kPlus12Db = 3.981f;
    const auto song = AttacksAfterSilence(10);
    for (const int delay : {0, 288, 576, 864}) {
        std::vector<float> delayed(2 * static_cast<std::size_t>(delay), 0.0f);
        delayed.insert(delayed.end(), song.begin(), song.end());
        for (float& sample : delayed)
            sample *= kPlus12Db;
        for (const auto& [extension, options] : codecs) {
            Decoder decoder(Encoded(delayed, std::string("delayed") + extension, options));
            const auto samples = decoder.ReadToEnd();
            EXPECT_EQ(decoder.SilencedFrames(), 0) << delay << " samples late in " << extension;
            EXPECT_GT(Db(Peak(samples)), 9) << delay << " samples late in " << extension;
        }
    }
}

/// A loud master of a chorus, in a codec's file.
struct LoudChorus {
    const char* extension;
    const char* options;
    double gain_db;
    int late; ///< Samples after 8 s at which the chorus enters.
};

/// Decodes the song raised by `gain_db` in float and encoded by ffmpeg with `options`, and expects every frame of it
/// kept, as loud as the master.
void ExpectEveryFrameKept(std::vector<float> song, double gain_db, const std::string& extension,
                          const std::string& options, const std::string& what) {
    for (float& sample : song)
        sample *= static_cast<float>(std::pow(10, gain_db / 20));
    Decoder decoder(Encoded(song, "master" + extension, options));
    const auto samples = decoder.ReadToEnd();
    const auto master = what + " at +" + std::to_string(static_cast<int>(gain_db)) + " dB in " + options;
    EXPECT_EQ(decoder.SilencedFrames(), 0) << master;
    EXPECT_GT(Db(Peak(samples)), gain_db - 3) << master;
}

/// Each master of `seconds` of ChorusAfterVerse, whose hits come back every `bar_samples` (0: never), keeps every
/// frame.
void ExpectEveryFrameKept(std::span<const LoudChorus> masters, int seconds, std::int64_t bar_samples) {
    for (const LoudChorus& c : masters)
        ExpectEveryFrameKept(ChorusAfterVerse(seconds, 8 * 44100 + c.late, bar_samples), c.gain_db, c.extension,
                             c.options, "a chorus " + std::to_string(c.late) + " samples late");
}

/// A chorus that enters a loud master on a downbeat stands out from its verse in every way that damage does, and its
/// first frame holds a crash and a kick that the verse had not; but the frames after carry it on.
TEST(Decoder, KeepsEveryFrameOfAChorusThatEntersALoudMasterAboveItsVerse) {
    const LoudChorus masters[] = {
        {".mp3", "-c:a libmp3lame -b:a 128k", 12, 384},
        {".m4a", "-c:a aac -b:a 192k", 12, 384},
        {".ogg", "-c:a libvorbis", 12, 896},
        {".opus", "-c:a libopus -b:a 96k", 6, 512},
        {".m4a", "-c:a aac -b:a 128k", 24, 896},
    };
    ExpectEveryFrameKept(masters, 12, 0);
}

/// A hit that comes back on each downbeat of a loud chorus stands out from the bar before it, and its crash and kick,
/// which had faded, rise in some octaves more than in others; but the music goes on after it, where a codec squashes
/// the master (AAC at 128 kbit/s, Opus at +12 dB) a little below the frame before it. A hit that begins late in its
/// frame stands far above the frame's energy, and the frames after hold more of it. A hit that strikes halfway through
/// its frame leaves most of its crash to the next (AAC at 128 kbit/s, +18 dB), which goes on with it.
TEST(Decoder, KeepsEveryHitThatComesBackAmidALoudChorus) {
    const LoudChorus masters[] = {
        {".mp3", "-c:a libmp3lame -b:a 128k", 12, 896}, {".wma", "-c:a wmav2", 12, 896},
        {".m4a", "-c:a aac -b:a 192k", 12, 512},        {".opus", "-c:a libopus -b:a 96k", 24, 384},
        {".m4a", "-c:a aac -b:a 128k", 18, 576},        {".opus", "-c:a libopus -b:a 96k", 12, 512},
        {".m4a", "-c:a aac -b:a 128k", 18, 448},        {".m4a", "-c:a aac -b:a 192k", 12, 0},
        {".m4a", "-c:a aac -b:a 128k", 18, 896},
    };
    ExpectEveryFrameKept(masters, 15, 2 * 44100);
}

/// A band's snare or crash that begins inside a frame of a loud master stands far above the frame's energy in the few
/// samples of it that the frame holds, as a few samples of damage do; but the music goes on after it far louder, or it
/// strikes steeply over the music before it and fades through the frames after (WMA, whose long frames hold most of a
/// hit in the next, the one after falling back nearly to the music before; Vorbis, one of whose shortest frames a hit
/// strikes in, rising unevenly, its median octave more than 6 dB above the frames around).
TEST(Decoder, KeepsEveryHitOfALoudBandThatBeginsInsideAFrame) {
    struct LoudBand {
        const char* extension;
        const char* options;
        double gain_db;
        unsigned seed;
    };
    const LoudBand masters[] = {
        {".m4a", "-c:a aac -b:a 192k", 6, 4},   {".m4a", "-c:a aac -b:a 128k", 12, 10},
        {".mp3", "-c:a libmp3lame", 12, 4},     {".wma", "-c:a wmav2", 12, 8},
        {".wma", "-c:a wmav2", 6, 4},           {".wma", "-c:a wmav2", 6, 10},
        {".wma", "-c:a wmav2 -b:a 192k", 6, 4}, {".ogg", "-c:a libvorbis", 24, 4},
    };
    for (const LoudBand& c : masters)
        ExpectEveryFrameKept(Band(15, c.seed), c.gain_db, c.extension, c.options, "band " + std::to_string(c.seed));
}

/// A lone kick or tom over a quiet bed stands far above it, in its lowest octave alone, or, taken for an attack after
/// the bed, with a click that fades faster than its body; but it strikes within a block of the frame and fades through
/// the frames after it, as damage does not. The blocks of its frame before the strike hold the bed, which varies from
/// block to block, and may hold the kick's first samples, that a codec's window spreads back over them (WMA at 48
/// kHz): they may stand above the end of the frame before.
TEST(Decoder, KeepsEveryLoneHitOverAQuietBed) {
    // Of 4 seeds with the bed 12, 18 and 24 dB below the hits, at +6 to +24 dB, those that lost most frames, then one
    // at 48 kHz, one in AAC whose window spreads each kick's strike over a few blocks, one in mono AAC whose kicks
    // are over within their frames, one whose short hits fall back to the bed within their frames, the next frame
    // holding it, one whose click far over the bed rises more unevenly than a hit does, one in AAC at 48 kHz whose
    // hits go on to their frames' ends and are over within the next, one in AAC at 22.05 kHz whose hits strike in
    // their frames' last blocks, and one in mono AAC and one at 22.05 kHz whose short hits fall back within their
    // frames to music louder than the bed, the next frame going on with it; and one in mono AAC whose short bursts
    // of noise rise at once in most octaves over the bed and are over within their frames: the extension, the options,
    // the seed, the bed's level and the gain.
    const std::tuple<const char*, const char*, unsigned, double, double> masters[] = {
        {".ogg", "-c:a libvorbis", 3, -24, 12},
        {".ogg", "-c:a libvorbis -q:a 4", 1, -24, 12},
        {".wma", "-c:a wmav2", 3, -12, 12},
        {".wma", "-c:a wmav2", 1, -18, 12},
        {".wma", "-c:a wmav2 -b:a 192k -ar 48000", 3, -18, 12},
        {".m4a", "-c:a aac -b:a 192k", 7, -12, 12},
        {".m4a", "-c:a aac -b:a 128k -ac 1", 0, -18, 12},
        {".m4a", "-c:a aac -b:a 128k -ac 1", 6, -12, 12},
        {".m4a", "-c:a aac -b:a 128k -ac 1", 0, -18, 18},
        {".m4a", "-c:a aac -b:a 192k -ar 48000", 3, -18, 18},
        {".m4a", "-c:a aac -b:a 192k -ar 22050", 6, -12, 12},
        {".m4a", "-c:a aac -b:a 128k -ac 1", 6, -18, 12},
        {".m4a", "-c:a aac -b:a 128k -ar 22050", 0, -12, 18},
        {".m4a", "-c:a aac -b:a 192k -ac 1", 2, -24, 12},
    };
    for (const auto& [extension, options, seed, bed_db, gain_db] : masters)
        ExpectEveryFrameKept(HitsOverAQuietBed(10, seed, bed_db), gain_db, extension, options,
                             "hits " + std::to_string(seed) + " over a bed " + std::to_string(bed_db) + " dB");
}

/// A short hit after silence, a hat, a woodblock or a dry snare, fades within its first frame, so that it stands far
/// above the frames after it; but its loudness falls along a line, block by block, as damage's does not.
TEST(Decoder, KeepsEveryShortHitAfterSilence) {
    // Of hits that fade by 20 to 160 a second, 2 seeds, those that lost most frames at +12 dB, of which the sixth to
    // the eighth lost only frames that a hit fades through; then four in WMA, whose long window spreads each hit's
    // first samples back over the frame before it and its noise over the frame after, onto which the fade of the last
    // two falls; one in AC3, whose frames are nearly as long; four whose hits' second frames, which fall on along the
    // line of their fade, stand far above the frames after them, in some octaves more than in others; two in MP3,
    // which switches to short windows around each hit and leaves a few blocks far below its fade; and two in Opus whose
    // hits' octaves fade unevenly along their line; and two in MP3 whose hits strike in their frames' last blocks, the
    // switch to short windows falling in the second frames; and one in WMA whose hits' fade bends in their second
    // frames; and three in AAC whose hits' fade steps down halfway through a frame, and two more whose floor rises
    // again after the step; and two in MP3 whose switch to short windows leaves a deeper dip after each strike; and two
    // in MP3 and one in AAC whose hits, struck late in their frames, fade into silence within the frames after; and one
    // in WMA, one in AAC and one in Opus whose hits fade within their frames, one octave far above the rest; and three
    // in Vorbis whose hits strike in its shortest frames, which spread their tones over the octaves around, and two
    // whose hits strike in the last samples of one of them and go on in the next; and two in Opus whose hits' fast fade
    // bends into the codec's floor; and one in Opus, one in WMA and one in AAC whose hits' octaves fade unevenly, their
    // median octave less than 10 dB above the frames after; and four in Vorbis whose hits strike in its shortest frames
    // and fade on, stepping down, through the longer frames after, the second frame and then the hit's own taken for
    // damage; and two in Vorbis whose hits strike in the last block of one of its shortest frames, the next, as short,
    // standing less than 6 dB above it; and two in AAC whose hits' fade steps down, their octaves rising unevenly, and
    // two whose octaves rise up to 29 dB beyond their median, and one at 192 kbit/s whose octaves rise 31.6 dB beyond
    // a median that stands less than 1 dB above the frames after; and two in Vorbis whose hits strike in its shortest
    // frames and fade on through a second frame of 576 samples, bending down as the long window of the frame after it
    // ends; and two in AAC whose hits strike in a frame's last block, their fast fade falling away past its first 24
    // blocks; and two in Opus whose hits' fast fade bends into the codec's floor through their second frames; and three
    // in Vorbis whose hits strike in its shortest frames, their fast fade held above its line by the longer windows
    // after; and three in Opus whose hits' fast fade meets the codec's floor within its first blocks, and two whose
    // second frames fade onto it; and three in Vorbis whose hits strike in the last block of one of its shortest
    // frames, their loudest blocks in the next, as short; and three in AAC whose hits' fade falls off a cliff onto a
    // floor far below it; and two in WMA whose hits strike in the last block of a long frame, their loudest blocks in
    // the next, and two whose hits' second frames a loud master leaves far off their line; and two in Vorbis whose
    // hits strike in its shortest frames, their fast fade dipping far below its line where the longer windows after
    // change, and one whose hits strike in the last block of one of them, the next, as short, going on with that fade;
    // and three in AAC whose hits' fade falls off a cliff into silence, too soon to be followed as far as the others;
    // and two in AAC whose hits strike in a frame's last blocks, their fade falling off a cliff in the next: the
    // extension, the options, how fast they fade, the seed and the gain in dB.
    const std::tuple<const char*, const char*, int, unsigned, double> masters[] = {
        {".m4a", "-c:a aac -b:a 192k", 100, 2, 12},
        {".m4a", "-c:a aac -b:a 128k", 80, 1, 12},
        {".opus", "-c:a libopus -b:a 96k", 80, 1, 12},
        {".mp3", "-c:a libmp3lame -b:a 128k", 60, 1, 12},
        {".ogg", "-c:a libvorbis -q:a 4", 100, 2, 12},
        {".opus", "-c:a libopus -b:a 96k", 60, 1, 12},
        {".m4a", "-c:a aac -b:a 192k", 140, 2, 24},
        {".ogg", "-c:a libvorbis", 100, 2, 18},
        {".wma", "-c:a wmav2", 100, 2, 12},
        {".wma", "-c:a wmav2", 80, 1, 24},
        {".wma", "-c:a wmav2", 100, 1, 18},
        {".wma", "-c:a wmav2", 160, 1, 12},
        {".ac3", "-c:a ac3", 100, 2, 18},
        {".mp3", "-c:a libmp3lame -b:a 128k", 140, 2, 18},
        {".mp3", "-c:a libmp3lame -q:a 2", 160, 1, 12},
        {".ac3", "-c:a ac3", 120, 1, 9},
        {".wma", "-c:a wmav2", 120, 2, 24},
        {".mp3", "-c:a libmp3lame -b:a 128k", 80, 1, 12},
        {".mp3", "-c:a libmp3lame -b:a 128k", 100, 1, 18},
        {".opus", "-c:a libopus -b:a 96k", 140, 2, 18},
        {".opus", "-c:a libopus -b:a 64k", 120, 1, 12},
        {".mp3", "-c:a libmp3lame -b:a 128k", 140, 1, 12},
        {".mp3", "-c:a libmp3lame -b:a 128k", 160, 1, 6},
        {".wma", "-c:a wmav2", 100, 1, 24},
        {".m4a", "-c:a aac -b:a 128k", 160, 1, 6},
        {".m4a", "-c:a aac -b:a 128k", 60, 1, 24},
        {".m4a", "-c:a aac -b:a 192k", 60, 1, 24},
        {".m4a", "-c:a aac -b:a 128k", 80, 5, 18},
        {".m4a", "-c:a aac -b:a 192k", 140, 8, 24},
        {".mp3", "-c:a libmp3lame -b:a 128k", 120, 4, 18},
        {".mp3", "-c:a libmp3lame -b:a 128k", 80, 7, 6},
        {".mp3", "-c:a libmp3lame -b:a 128k", 160, 6, 12},
        {".mp3", "-c:a libmp3lame -q:a 2", 160, 6, 24},
        {".m4a", "-c:a aac -b:a 192k", 160, 5, 18},
        {".wma", "-c:a wmav2", 160, 4, 12},
        {".m4a", "-c:a aac -b:a 192k", 100, 7, 12},
        {".opus", "-c:a libopus -b:a 64k", 140, 7, 12},
        {".ogg", "-c:a libvorbis -q:a 4", 140, 5, 24},
        {".ogg", "-c:a libvorbis", 80, 8, 12},
        {".ogg", "-c:a libvorbis -q:a 4", 100, 5, 12},
        {".ogg", "-c:a libvorbis -q:a 4", 160, 8, 12},
        {".ogg", "-c:a libvorbis", 140, 8, 12},
        {".opus", "-c:a libopus -b:a 96k", 160, 3, 12},
        {".opus", "-c:a libopus -b:a 64k", 160, 5, 12},
        {".opus", "-c:a libopus -b:a 96k", 80, 7, 12},
        {".wma", "-c:a wmav2", 40, 4, 12},
        {".m4a", "-c:a aac -b:a 128k", 60, 4, 12},
        {".ogg", "-c:a libvorbis", 140, 2, 12},
        {".ogg", "-c:a libvorbis -q:a 4", 160, 4, 12},
        {".ogg", "-c:a libvorbis", 140, 7, 12},
        {".ogg", "-c:a libvorbis -q:a 4", 160, 5, 12},
        {".ogg", "-c:a libvorbis", 40, 3, 12},
        {".ogg", "-c:a libvorbis -q:a 4", 80, 3, 12},
        {".m4a", "-c:a aac -b:a 128k", 140, 4, 12},
        {".m4a", "-c:a aac -b:a 128k", 40, 7, 12},
        {".m4a", "-c:a aac -b:a 128k", 80, 4, 12},
        {".m4a", "-c:a aac -b:a 192k", 60, 4, 15},
        {".m4a", "-c:a aac -b:a 192k", 80, 7, 12},
        {".ogg", "-c:a libvorbis -q:a 4", 160, 2, 12},
        {".ogg", "-c:a libvorbis", 160, 8, 12},
        {".m4a", "-c:a aac -b:a 128k", 160, 7, 6},
        {".m4a", "-c:a aac -b:a 128k", 160, 7, 18},
        {".opus", "-c:a libopus -b:a 64k", 160, 3, 12},
        {".opus", "-c:a libopus -b:a 96k", 160, 2, 15},
        {".ogg", "-c:a libvorbis", 160, 6, 6},
        {".ogg", "-c:a libvorbis -q:a 4", 160, 6, 12},
        {".ogg", "-c:a libvorbis", 160, 2, 12},
        {".opus", "-c:a libopus -b:a 64k", 160, 2, 9},
        {".opus", "-c:a libopus -b:a 96k", 160, 7, 12},
        {".opus", "-c:a libopus -b:a 64k", 160, 14, 6},
        {".ogg", "-c:a libvorbis", 160, 5, 9},
        {".ogg", "-c:a libvorbis -q:a 4", 160, 7, 12},
        {".ogg", "-c:a libvorbis -q:a 4", 160, 8, 15},
        {".opus", "-c:a libopus -b:a 64k", 160, 15, 15},
        {".opus", "-c:a libopus -b:a 96k", 160, 15, 18},
        {".m4a", "-c:a aac -b:a 128k", 100, 4, 24},
        {".m4a", "-c:a aac -b:a 192k", 160, 4, 24},
        {".m4a", "-c:a aac -b:a 128k", 80, 7, 18},
        {".wma", "-c:a wmav2", 140, 16, 12},
        {".wma", "-c:a wmav2", 160, 16, 18},
        {".wma", "-c:a wmav2", 140, 4, 24},
        {".wma", "-c:a wmav2", 160, 12, 24},
        {".ogg", "-c:a libvorbis", 160, 5, 15},
        {".ogg", "-c:a libvorbis", 160, 13, 6},
        {".ogg", "-c:a libvorbis -q:a 4", 160, 3, 18},
        {".m4a", "-c:a aac -b:a 128k", 160, 5, 24},
        {".m4a", "-c:a aac -b:a 192k", 160, 5, 24},
        {".m4a", "-c:a aac -b:a 128k", 160, 16, 24},
        {".m4a", "-c:a aac -b:a 128k", 80, 8, 24},
        {".m4a", "-c:a aac -b:a 192k", 80, 8, 24},
    };
    for (const auto& [extension, options, fade, seed, gain_db] : masters)
        ExpectEveryFrameKept(ShortHitsAfterSilence(10, fade, seed), gain_db, extension, options,
                             "short hits " + std::to_string(seed) + " fading by " + std::to_string(fade));
}

/// A click or a rimshot fades by more than 2.5 dB a block of 64 samples, and so does a fast hit at a low sample rate,
/// whose blocks span longer: its fade falls 60 dB below its loudest block before the 1,536 samples that a fade is
/// followed through, but along its line. Each of these lost 8 or 9 frames.
TEST(Decoder, KeepsEveryShortHitThatFadesOutSooner) {
    const std::tuple<const char*, const char*, int, double> masters[] = {
        {".mp3", "-c:a libmp3lame -b:a 128k", 240, 24},
        {".mp3", "-c:a libmp3lame -b:a 128k -ar 22050 -ac 1", 120, 12},
        {".wma", "-c:a wmav2 -b:a 192k -ar 16000 -ac 1", 120, 12},
    };
    for (const auto& [extension, options, fade, gain_db] : masters)
        ExpectEveryFrameKept(ShortHitsAfterSilence(10, fade, 1), gain_db, extension, options,
                             "short hits fading by " + std::to_string(fade));
}

/// The bytes of the Ogg file with the granule position of its last page set to `samples`.
std::string WithLastGranule(std::string ogg, std::int64_t samples) {
    const std::size_t page = ogg.rfind("OggS");
    for (int i = 0; i < 8; ++i)
        ogg[page + 6 + i] = static_cast<char>((samples >> (8 * i)) & 0xFF);
    return RenewedOggChecksums(ogg);
}

/// An interrupted download or a preview ends early; all that it holds plays, whatever its header declares.
TEST(Decoder, PlaysASongCutShortToWhereItsBytesEnd) {
    const fs::path whole = WriteLongSong("whole.flac", 100);
    const auto cut = [](const fs::path& file, double share) {
        const std::string bytes = ReadFile(file);
        return WriteFile("cut " + file.filename().string(),
                         bytes.substr(0, static_cast<std::size_t>(static_cast<double>(bytes.size()) * share)));
    };
    const auto transcoded = [&](const char* name, const std::string& options) {
        const std::string command = "ffmpeg -y -v error -nostdin -i whole.flac " + options + " '" + name + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return fs::path(name);
    };
    const std::string short_ogg = ReadFile(Encoded(Music(20), "short.ogg", "-c:a libvorbis"));
    const std::string short_opus = ReadFile(Encoded(Music(20), "short.opus", "-c:a libopus"));
    const fs::path cut_songs[] = {
        cut(transcoded("vbr.mp3", "-c:a libmp3lame -q:a 2"), 0.03),
        cut("vbr.mp3", 0.09),
        cut(transcoded("cbr.mp3", "-c:a libmp3lame -b:a 128k"), 0.05),
        cut(whole, 0.05),
        cut(transcoded("whole.aiff", ""), 0.05),
        cut(transcoded("faststart.m4a", "-c:a aac -movflags +faststart"), 0.05),
        cut(transcoded("whole.wav", ""), 0.02),
        WriteFile("an hour long.ogg", WithLastGranule(short_ogg, std::int64_t{3600} * kRate)),
        WriteFile("an hour long.opus", WithLastGranule(short_opus, std::int64_t{3600} * 48000)),
        // Whole, with a video beside it whose bytes far outweigh the song's.
        transcoded("video.mkv", "-t 5 -f lavfi -i testsrc=size=1280x720:rate=30 -shortest -c:v mjpeg -q:v 2 -c:a "
                                "libmp3lame"),
    };
    for (const fs::path& song : cut_songs) {
        const std::int64_t frames = FramesThatFfmpegDecodes(song);
        ASSERT_GT(frames, kRate) << song;
        std::vector<float> samples;
        ASSERT_NO_THROW(samples = ReadAudio(song)) << song;
        EXPECT_NEAR(static_cast<double>(samples.size()) / 2, static_cast<double>(frames), 4096) << song;
    }
}

/// A download manager lays the file out to its full size first: one that was stopped leaves zeros after what it wrote,
/// or after what it wrote of each piece that it fetched at once. Those zeros are where the song ends, not damage.
TEST(Decoder, PlaysADownloadLaidOutToItsFullSizeAsASongCutShort) {
    struct Case {
        const char* name;
        const char* options;
        double written; ///< Of each piece.
        int pieces;
    };
    const Case cases[] = {
        {"song.ogg", "-c:a libvorbis", 0.1, 1},
        {"song.ogg", "-c:a libvorbis", 0.5, 1},
        {"song.opus", "-c:a libopus", 0.1, 1},
        {"song.opus", "-c:a libopus", 0.5, 1},
        {"song.mp3", "-c:a libmp3lame", 0.1, 1},
        {"song.mp3", "-c:a libmp3lame", 0.5, 1},
        {"song.flac", "", 0.1, 1},
        {"song.flac", "", 0.5, 1},
        {"song.ogg", "-c:a libvorbis", 0.5, 4},
        {"song.opus", "-c:a libopus", 0.5, 4},
        // Its demuxer reads the zeros as the packets that its table lists there.
        {"song.m4a", "-c:a aac -movflags +faststart", 0.1, 1},
        {"song.m4a", "-c:a aac -movflags +faststart", 0.5, 1},
        {"song.m4a", "-c:a alac -movflags +faststart", 0.1, 1},
        {"song.m4a", "-c:a aac -movflags +faststart", 0.5, 4},
    };
    const auto song = Music(30);
    for (const auto& [name, options, written, pieces] : cases) {
        SCOPED_TRACE(std::string(name) + ", " + std::to_string(pieces) + " pieces each " +
                     std::to_string(static_cast<int>(100 * written)) + " % written");
        std::string bytes = ReadFile(Encoded(song, name, options));
        const std::size_t piece = bytes.size() / pieces + 1;
        for (std::size_t start = 0; start < bytes.size(); start += piece) {
            const std::size_t end = std::min(bytes.size(), start + piece);
            const auto zeros = start + static_cast<std::size_t>(written * static_cast<double>(end - start));
            bytes.replace(zeros, end - zeros, end - zeros, '\0');
        }
        const fs::path laid_out = WriteFile(std::string("laid out ") + name, bytes);
        const std::int64_t ffmpeg_frames = FramesThatFfmpegDecodes(laid_out);
        ASSERT_GT(ffmpeg_frames, kRate);

        Decoder decoder(laid_out);
        std::vector<float> samples;
        ASSERT_NO_THROW(samples = decoder.ReadToEnd());
        const int rate = decoder.Format().sample_rate;
        const std::int64_t frames = std::ssize(samples) / decoder.Format().channels;
        if (pieces == 1) {
            EXPECT_NEAR(frames, ffmpeg_frames, 4096);
        } else {
            // FFmpeg stops at a gap that it finds no page after soon enough; all but a page of each piece plays here.
            EXPECT_GE(frames, ffmpeg_frames - 4096);
            EXPECT_GT(frames, static_cast<std::int64_t>(written * 30 * rate) / 2);
            continue; // Its clock jumps at each gap, so that a place in it is not a count of samples.
        }
        // From a place near the end, as a song is read in segments.
        decoder.Seek(frames - rate / 2);
        ASSERT_NO_THROW(samples = decoder.ReadToEnd());
        EXPECT_NEAR(std::ssize(samples) / decoder.Format().channels, rate / 2, 4096);
    }
}

/// A download that wrote the header and none of the packets that it lists holds no song.
TEST(Decoder, RefusesALaidOutDownloadThatHoldsNoneOfItsPackets) {
    const fs::path song = Encoded(Music(10), "song.m4a", "-c:a aac -movflags +faststart");
    const std::vector<PacketPlace> packets = PacketsThatFfprobeLists(song);
    ASSERT_FALSE(packets.empty());
    std::string bytes = ReadFile(song);
    const auto first = static_cast<std::size_t>(packets.front().place);
    bytes.replace(first, bytes.size() - first, bytes.size() - first, '\0');
    EXPECT_THROW(ReadAudio(WriteFile("laid out header.m4a", bytes)), Error);
}

/// Packets of zeros amid the song, each run of them shorter than a download leaves, are damage: a song in which they
/// are most of the packets is refused, and one in which they are few plays.
TEST(Decoder, TakesShortRunsOfPacketsOfZerosForDamage) {
    const fs::path song = Encoded(Music(10), "song.m4a", "-c:a aac -b:a 128k -movflags +faststart");
    const std::vector<PacketPlace> packets = PacketsThatFfprobeLists(song);
    ASSERT_GT(packets.size(), 100U);
    const std::string bytes = ReadFile(song);
    for (const std::size_t kept_of_ten : {2U, 9U}) {
        SCOPED_TRACE(std::to_string(kept_of_ten) + " of every ten packets kept");
        std::string damaged = bytes;
        std::int64_t longest_run = 0;
        std::int64_t run = 0;
        for (std::size_t i = 0; i < packets.size(); ++i) {
            const bool kept = i % 10 < kept_of_ten;
            run = kept ? 0 : run + packets[i].bytes;
            longest_run = std::max(longest_run, run);
            if (!kept)
                damaged.replace(static_cast<std::size_t>(packets[i].place), static_cast<std::size_t>(packets[i].bytes),
                                static_cast<std::size_t>(packets[i].bytes), '\0');
        }
        ASSERT_LT(longest_run, 4096); // Shorter than the zeros that a download leaves.
        const fs::path file = WriteFile("zeroed packets.m4a", damaged);
        if (kept_of_ten == 2) {
            EXPECT_THROW(ReadAudio(file), Error);
        } else {
            std::vector<float> samples;
            ASSERT_NO_THROW(samples = ReadAudio(file));
            EXPECT_GT(std::ssize(samples), 2 * 8 * kRate);
        }
    }
}

/// Bytes in which the demuxer finds nothing weigh against the stream that spans them, unless a download never wrote
/// them: a song followed by noise of nine times its packets' bytes plays, and by a little more is refused; by zeros of
/// any length, it plays.
TEST(Decoder, RefusesAStreamWhosePacketsFillUnderATenthOfTheBytesThatItSpans) {
    const fs::path song = Encoded(Music(5), "song.opus", "-c:a libopus -b:a 64k");
    const std::vector<PacketPlace> packets = PacketsThatFfprobeLists(song);
    ASSERT_FALSE(packets.empty());
    const std::int64_t first = packets.front().place;
    std::int64_t packet_bytes = 0;
    for (const PacketPlace& packet : packets)
        packet_bytes += packet.bytes;
    const std::string bytes = ReadFile(song);
    ASSERT_GT(packet_bytes, 0);

    struct Case {
        double share; ///< Of the bytes from the first packet on that the packets fill.
        bool noise;
        bool refused;
    };
    for (const auto& [share, noise, refused] :
         {Case{0.105, true, false}, Case{0.095, true, true}, Case{0.095, false, false}, Case{0.01, false, false}}) {
        SCOPED_TRACE(std::to_string(share) + (noise ? " over noise" : " over zeros"));
        const auto after = static_cast<std::size_t>(static_cast<double>(packet_bytes) / share) -
                           (bytes.size() - static_cast<std::size_t>(first));
        const std::string more = noise ? SeededBytes(after, 3) : std::string(after, '\0');
        ASSERT_EQ(more.find("OggS"), std::string::npos);
        const fs::path file = WriteFile("followed.opus", bytes + more);
        std::vector<float> samples;
        if (refused) {
            EXPECT_THROW(ReadAudio(file), Error);
        } else {
            EXPECT_NO_THROW(samples = ReadAudio(file));
            EXPECT_EQ(samples, ReadAudio(song));
        }
    }

    // The demuxer's search through them fails once every 64 KiB: more such failures than the song has frames.
    const fs::path short_song = Encoded(Music(3), "short.opus", "-c:a libopus -frame_duration 60");
    const std::string zeros(4 << 20, '\0');
    EXPECT_EQ(ReadAudio(WriteFile("short over zeros.opus", ReadFile(short_song) + zeros)), ReadAudio(short_song));
}

std::string LittleEndian32(std::uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i, value >>= 8)
        bytes += static_cast<char>(value & 0xFF);
    return bytes;
}

std::string Syncsafe(std::uint32_t value) {
    return {static_cast<char>(value >> 21 & 0x7F), static_cast<char>(value >> 14 & 0x7F),
            static_cast<char>(value >> 7 & 0x7F), static_cast<char>(value & 0x7F)};
}

/// An APEv2 tag that holds the cover as its one item.
std::string ApeTag(const std::string& cover, bool with_header) {
    const std::string item = LittleEndian32(static_cast<std::uint32_t>(cover.size() + 10)) + LittleEndian32(2) +
                             std::string("Cover Art (Front)\0cover.jpg\0", 28) + cover;
    const auto frame = [&](std::uint32_t flags) {
        return "APETAGEX" + LittleEndian32(2000) + LittleEndian32(static_cast<std::uint32_t>(item.size() + 32)) +
               LittleEndian32(1) + LittleEndian32(flags) + std::string(8, '\0');
    };
    constexpr std::uint32_t kHasHeader = 0x80000000;
    constexpr std::uint32_t kIsHeader = 0x20000000;
    return (with_header ? frame(kHasHeader | kIsHeader) : "") + item + frame(with_header ? kHasHeader : 0);
}

/// An ID3v2.4 tag with a footer, as it is appended, that holds the cover.
std::string AppendedId3v2Tag(const std::string& cover) {
    const std::string picture = std::string("\0image/jpeg\0\3\0", 15) + cover;
    const std::string frames =
        "APIC" + Syncsafe(static_cast<std::uint32_t>(picture.size())) + std::string(2, '\0') + picture;
    const std::string size = Syncsafe(static_cast<std::uint32_t>(frames.size()));
    return std::string("ID3\4\0\x10", 6) + size + frames + std::string("3DI\4\0\x10", 6) + size;
}

/// Lyrics3 v2 with a field of each kind, each as long as a field can be.
std::string LyricsTag() {
    std::string tag = "LYRICSBEGIN";
    for (const char* field : {"LYR", "INF", "AUT", "EAL", "EAR", "ETT", "IMG"})
        tag += field + std::string("99999") + std::string(99999, 'l');
    const std::string size = std::to_string(tag.size());
    return tag + std::string(6 - size.size(), '0') + size + "LYRICS200";
}

std::string Id3v1Tag() {
    return "TAG" + std::string("Song title") + std::string(115, '\0');
}

/// Taggers append their tags to any kind of file, covers and lyrics with them. The song ends where they begin.
TEST(Decoder, PlaysASongWhateverTagsFollowIt) {
    const std::string cover = "\xFF\xD8\xFF\xE0" + SeededBytes(5 << 20, 4);
    struct Case {
        const char* name;
        const char* options;
        std::string tags;
    };
    const Case cases[] = {
        {"song.mp3", "-c:a libmp3lame -b:a 128k", ApeTag(cover, true)},
        {"song.mp3", "-c:a libmp3lame -b:a 128k", AppendedId3v2Tag(cover)},
        {"song.mp3", "-c:a libmp3lame -b:a 128k", ApeTag(cover.substr(0, 20000), true) + Id3v1Tag()},
        {"song.aac", "-c:a aac", ApeTag(cover, true)},
        {"song.wav", "", ApeTag(cover, true)},
        {"song.ogg", "-c:a libvorbis", ApeTag(cover, false) + Id3v1Tag()},
        {"song.opus", "-c:a libopus -b:a 16k", LyricsTag() + Id3v1Tag()},
    };
    const auto song = Music(20);
    for (const auto& [name, options, tags] : cases) {
        SCOPED_TRACE(std::string(name) + " with " + std::to_string(tags.size()) + " bytes of tags");
        const fs::path tagged = WriteFile(std::string("tagged ") + name, ReadFile(Encoded(song, name, options)) + tags);
        std::vector<float> samples;
        ASSERT_NO_THROW(samples = ReadAudio(tagged));
        EXPECT_NEAR(std::ssize(samples), 2 * FramesThatFfmpegDecodes(tagged), 2 * 4096);
        EXPECT_GT(std::ssize(samples), 2 * 19 * kRate);
    }
}

/// A page holds many packets: one that fails its check weighs as all those, so that a song most of whose pages fail
/// is refused as one most of whose packets fail is.
TEST(Decoder, WeighsAFailedOggPageByThePacketsThatItHeld) {
    for (const char* options : {"-c:a libopus -b:a 96k", "-c:a libvorbis"}) {
        const std::string extension =
            std::string_view(options).find("opus") != std::string_view::npos ? ".opus" : ".ogg";
        for (const int percent : {70, 85, 90})
            EXPECT_THROW(ReadAudio(WriteOggWithDamagedPages("pages" + extension, percent, options)), Error)
                << percent << " % of " << extension;
        EXPECT_GE(std::ssize(ReadAudio(WriteOggWithDamagedPages("pages" + extension, 30, options))), 2 * 18 * kRate)
            << extension;
    }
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

/// The queue's length of a song whose tags at its end hide where its stream ends, so that the container's length is
/// estimated from all of the file's bytes (MP3, Vorbis) or not known (Opus).
TEST(Probe, EstimatesALengthWithoutTheTagsAtTheEnd) {
    const std::string cover = "\xFF\xD8\xFF\xE0" + SeededBytes(5 << 20, 4);
    const auto song = Music(20);
    for (const auto& [name, options] :
         {std::pair{"song.mp3", "-c:a libmp3lame -b:a 128k"}, std::pair{"song.mp3", "-c:a libmp3lame -q:a 2"},
          std::pair{"song.ogg", "-c:a libvorbis"}, std::pair{"song.opus", "-c:a libopus"}}) {
        const std::string bytes = ReadFile(Encoded(song, name, options));
        for (const std::string& tags :
             {ApeTag(cover, true), AppendedId3v2Tag(cover), LyricsTag() + Id3v1Tag(), Id3v1Tag()}) {
            const fs::path tagged = WriteFile(std::string("tagged ") + name, bytes + tags);
            EXPECT_NEAR(Probe(tagged).duration_seconds.value_or(-1), 20, 0.1)
                << options << ", " << tags.size() << " bytes of tags";
        }
    }
}

/// The length that the queue shows: of a download laid out to its full size, that of the song cut short where its
/// zeros begin, whether the container states none (Opus), estimates it from the bit rate (Vorbis, MP3 without a
/// header of its length) or states it (FLAC, MP3 with one). A song whose end is silence keeps its length.
TEST(Probe, TakesADownloadLaidOutToItsFullSizeForTheSongCutShort) {
    struct Case {
        const char* name;
        const char* options;
    };
    const Case cases[] = {
        {"song.ogg", "-c:a libvorbis"},
        {"song.opus", "-c:a libopus"},
        {"song.mp3", "-c:a libmp3lame -write_xing 0"},
        {"song.mp3", "-c:a libmp3lame"},
        {"song.flac", ""},
    };
    const auto song = Music(30);
    for (const auto& [name, options] : cases) {
        const std::string bytes = ReadFile(Encoded(song, name, options));
        for (const double written : {0.1, 0.5}) {
            SCOPED_TRACE(std::string(name) + " " + options + ", " + std::to_string(written));
            const auto kept = static_cast<std::size_t>(written * static_cast<double>(bytes.size()));
            const FileInfo cut = Probe(WriteFile(std::string("cut ") + name, bytes.substr(0, kept)));
            std::string laid_out = bytes;
            laid_out.replace(kept, bytes.size() - kept, bytes.size() - kept, '\0');
            const FileInfo probed = Probe(WriteFile(std::string("laid out ,,:end,1,, ") + name, laid_out));
            EXPECT_NEAR(probed.duration_seconds.value_or(-1), cut.duration_seconds.value(), 0.05);
            EXPECT_EQ(probed.audio.value().format, cut.audio.value().format);
        }
    }

    // A download that fetched the file's end first holds its tags after the zeros, which say what they did.
    const std::string mp3 = ReadFile(Encoded(song, "tagged.mp3", "-c:a libmp3lame -write_xing 0 -id3v2_version 0"));
    const std::size_t kept = mp3.size() / 10;
    const FileInfo cut = Probe(WriteFile("cut tagged.mp3", mp3.substr(0, kept)));
    const FileInfo tagged = Probe(
        WriteFile("laid out tagged.mp3", mp3.substr(0, kept) + std::string(mp3.size() - kept, '\0') + Id3v1Tag()));
    EXPECT_EQ(tagged.title, "Song title");
    EXPECT_NEAR(tagged.duration_seconds.value_or(-1), cut.duration_seconds.value(), 0.05);

    // Silence is no run of zeros in a lossy stream, and a WAV states its length.
    std::vector<float> silent_end = Music(20);
    std::fill(silent_end.begin() + 10 * 2 * kRate, silent_end.end(), 0.0f);
    for (const auto& [name, options] :
         {Case{"silent end.mp3", "-c:a libmp3lame -b:a 320k -write_xing 0"}, Case{"silent end.m4a", "-c:a aac"},
          Case{"silent end.ogg", "-c:a libvorbis"}, Case{"silent end.wav", "-c:a pcm_s16le"}}) {
        EXPECT_NEAR(Probe(Encoded(silent_end, name, options)).duration_seconds.value(), 20, 0.2) << name;
    }

    // Fewer zeros than a download leaves unwritten are the file's own, as they are to the decoder.
    constexpr int kPadding = 4000;
    const FileInfo unpadded = Probe(WriteFile("unpadded.mp3", mp3));
    const FileInfo padded = Probe(WriteFile("padded.mp3", mp3 + std::string(kPadding, '\0')));
    EXPECT_NEAR(padded.duration_seconds.value() - unpadded.duration_seconds.value(),
                8.0 * kPadding / static_cast<double>(unpadded.audio.value().bit_rate), 0.02);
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
