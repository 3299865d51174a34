#include "media/Encoder.h"

#include "media/Probe.h"
#include "support/AudioFiles.h"
#include "support/Files.h"
#include "support/Signals.h"

#include <gmock/gmock.h>

namespace {

using namespace media;
using namespace test;

TEST(Encoder, KeepsEveryFrameWithinTheFormatsPrecision) {
    struct Case {
        const char* file;
        EncoderOptions options;
        double least_db;
    };
    const auto song = Tone(440, 50001);
    for (const Case& c : {Case{"float.wav", {}, 200}, Case{"16.wav", {WavEncoding::kPcm16}, 88},
                          Case{"24.wav", {WavEncoding::kPcm24}, 125}, Case{"song.flac", {}, 125},
                          Case{"song.mp3", {.bit_rate = 320000}, 45}}) {
        Encoder encoder(c.file, {44100, 2}, c.options);
        encoder.Write(std::span(song).first(6));
        encoder.Write(std::span(song).subspan(6));
        encoder.Finish();
        const auto stored = ReadAudio(c.file);
        EXPECT_EQ(stored.size(), song.size()) << c.file;
        EXPECT_GT(SignalToErrorDb(stored, song), c.least_db) << c.file;
    }
}

TEST(Encoder, FitsTheFormatToWhatMp3CanHold) {
    WriteAudio("song.mp3", Tone(440, 96000, 96000, 6), {96000, 6});
    EXPECT_EQ(Probe("song.mp3").audio.value().format, (AudioFormat{48000, 2}));
}

TEST(Encoder, AFailureLeavesTheFolderAsItWas) {
    const auto folder = NewFolder();
    const auto taken = WriteFile(folder / "taken.wav", "mine");
    {
        const FileSizeLimit full_disk(1000);
        for (const int frames : {500, 500000}) // Fails in the last flush, and midway.
            EXPECT_THROW(WriteAudio(taken, SeededNoise(frames)), Error) << frames;
    }
    EXPECT_THROW(Encoder(taken, {44100, 2}, {.may_replace = false}).Finish(), Error);
    EXPECT_THROW(Encoder(folder / "song.unknown", {44100, 2}), Error);
    EXPECT_THROW(Encoder(folder / "missing/song.wav", {44100, 2}), Error);
    Encoder(folder / "abandoned.wav", {44100, 2}).Write(SeededNoise(10));

    EXPECT_THAT(NamesIn(folder), testing::ElementsAre("taken.wav"));
    EXPECT_EQ(ReadFile(taken), "mine");
}

TEST(Encoder, GrowsUnderANameThatNoFileOfTheUserBears) {
    const auto folder = NewFolder();
    WriteFile(folder / "song.wav.part", "mine");
    Encoder encoder(folder / "song.wav", {44100, 2});
    encoder.Write(SeededNoise(1000));
    EXPECT_THAT(NamesIn(folder), testing::ElementsAre(testing::StartsWith(".sonaro-draft-"), "song.wav.part"));
    encoder.Finish();

    EXPECT_THAT(NamesIn(folder), testing::ElementsAre("song.wav", "song.wav.part"));
    EXPECT_EQ(ReadFile(folder / "song.wav.part"), "mine");
    EXPECT_EQ(ReadAudio(folder / "song.wav").size(), 2000U);
}

} // namespace
