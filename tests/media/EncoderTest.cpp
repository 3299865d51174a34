/*
 * Exercises the encoder from construction through Write to Finish, then judges the result by
 * reading the file and its folder back. Samples gather in a draft that shows up under the target
 * name only once Finish succeeds, so several tests look at the folder before and after that call.
 * The draft may have no name at all or a hidden one; WithoutUnnamedFiles forces the second, and
 * tests that loop over `unnamed` cover both.
 */
#include "media/Encoder.h"

#include "media/Probe.h"
#include "support/AudioFiles.h"
#include "support/DraftRival.h"
#include "support/Files.h"
#include "support/Signals.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using namespace media;
using namespace test;
using testing::ElementsAre;
using testing::StartsWith;

TEST(Encoder, KeepsEveryFrameWithinTheFormatsPrecision) {
    struct Case {
        const char* file;
        EncoderOptions options;
        double least_db;
    };
    const auto song = Tone(440, 50001);
    // The bounds follow what each format can store: 16-bit rounding leaves about 98 dB for a
    // full-scale sine, so the 125 dB asked of FLAC with default options also shows that it keeps
    // more than 16 bits.
    for (const Case& c : {Case{"float.wav", {}, 200}, Case{"16.wav", {WavEncoding::kPcm16}, 88},
                          Case{"24.wav", {WavEncoding::kPcm24}, 125}, Case{"song.flac", {}, 125},
                          Case{"song.mp3", {.bit_rate = 320000}, 45}}) {
        Encoder encoder(c.file, {44100, 2}, c.options);
        // An uneven split, three stereo frames and then the rest, shows that block boundaries
        // neither drop nor repeat samples.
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
        // Even at 16 bits a sample, 500 stereo frames take 2000 bytes, twice this limit. The block
        // confines the limit, so that the failures after it have causes of their own.
        const FileSizeLimit full_disk(1000);
        for (const int frames : {500, 500000}) // Fails in the last flush, and midway.
            EXPECT_THROW(WriteAudio(taken, SeededNoise(frames)), Error) << frames;
    }
    // The name is taken and no `next_free_name` is given, so there is nowhere to publish.
    EXPECT_THROW(Encoder(taken, {44100, 2}, {.may_replace = false}).Finish(), Error);
    EXPECT_THROW(Encoder(folder / "song.unknown", {44100, 2}), Error);
    EXPECT_THROW(Encoder(folder / "missing/song.wav", {44100, 2}), Error);
    // The temporary encoder is destroyed at the end of this statement without Finish, which must
    // discard its draft.
    Encoder(folder / "abandoned.wav", {44100, 2}).Write(SeededNoise(10));

    EXPECT_THAT(NamesIn(folder), testing::ElementsAre("taken.wav"));
    EXPECT_EQ(ReadFile(taken), "mine");
}

TEST(Encoder, GrowsUnderNoNameOrOneThatNoFileOfTheUserBearsAndReplacesItsTargetInOneStep) {
    for (const bool unnamed : {true, false}) {
        const WithoutUnnamedFiles named(!unnamed);
        const auto folder = NewFolder();
        // A user's file with a likely draft name, which must survive untouched.
        WriteFile(folder / "song.wav.part", "mine");
        WriteFile(folder / "song.wav", "the last run's");
        Encoder encoder(folder / "song.wav", {44100, 2});
        encoder.Write(SeededNoise(1000));
        if (unnamed)
            EXPECT_THAT(NamesIn(folder), ElementsAre("song.wav", "song.wav.part"));
        else
            EXPECT_THAT(NamesIn(folder), ElementsAre(StartsWith(".sonaro-draft-"), "song.wav", "song.wav.part"));
        EXPECT_EQ(encoder.Finish(), folder / "song.wav");

        EXPECT_THAT(NamesIn(folder), ElementsAre("song.wav", "song.wav.part")) << unnamed;
        EXPECT_EQ(ReadFile(folder / "song.wav.part"), "mine");
        // Two samples for each of the 1000 stereo frames.
        EXPECT_EQ(ReadAudio(folder / "song.wav").size(), 2000U);
    }
}

TEST(Encoder, TakesTheNextFreeNameWhenItsOwnWasTakenMeanwhile) {
    for (const bool unnamed : {true, false}) {
        const WithoutUnnamedFiles named(!unnamed);
        const auto folder = NewFolder();
        int number = 0;
        // Counts up before use: the first call gives "song (1).mp3", the second "song (2).mp3".
        // `number` is captured by reference and starts afresh each round.
        const auto next = [&] { return folder / ("song (" + std::to_string(++number) + ").mp3"); };
        Encoder encoder(folder / "song.mp3", {44100, 2}, {.may_replace = false, .next_free_name = next});
        encoder.Write(SeededNoise(5000));
        // Both names are taken only after the encoder was constructed, so the clash can come to
        // light no earlier than Finish, which has to ask `next` twice.
        WriteFile(folder / "song.mp3", "taken");
        WriteFile(folder / "song (1).mp3", "taken too");

        EXPECT_EQ(encoder.Finish(), folder / "song (2).mp3");
        EXPECT_EQ(ReadAudio(folder / "song (2).mp3").size(), 10000U);
        EXPECT_EQ(ReadFile(folder / "song.mp3"), "taken");
        EXPECT_THAT(NamesIn(folder), ElementsAre("song (1).mp3", "song (2).mp3", "song.mp3")) << unnamed;
    }
}

/// Another user who can write the folder swaps each draft that has a name for a link to a file of the user's.
TEST(Encoder, NeitherWritesThroughNorPublishesALinkThatTookTheDraftsPlace) {
    const WithoutUnnamedFiles named;
    for (const bool may_replace : {true, false}) {
        const auto folder = NewFolder();
        const auto victim = WriteFile(NewFolder() / "elsewhere.wav", "the user's");
        const DraftRival rival(folder, victim);
        Encoder encoder(folder / "song.wav", {44100, 2}, {.may_replace = may_replace});
        // Without this wait the encoder could finish before the swap, and the test would prove
        // nothing. It comes before the first Write, so a named draft must exist from construction
        // on.
        ASSERT_TRUE(rival.AwaitSwap());
        encoder.Write(SeededNoise(20000));

        EXPECT_THROW(encoder.Finish(), Error) << may_replace;
        EXPECT_EQ(ReadFile(victim), "the user's");
        // `symlink_status` does not follow links, so a published link would count as existing
        // whatever it points to.
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "song.wav"))) << may_replace;
    }
}

TEST(Encoder, ARivalFindsNoDraftToSwapWhereTheFileHasNoName) {
    const auto folder = NewFolder();
    const auto victim = WriteFile(NewFolder() / "elsewhere.wav", "the user's");
    const DraftRival rival(folder, victim);
    Encoder encoder(folder / "song.wav", {44100, 2}, {.may_replace = false});
    encoder.Write(SeededNoise(20000));
    encoder.Finish();

    // The rival watched from before the encoder was constructed until after Finish, yet saw no
    // draft name.
    EXPECT_EQ(rival.Swaps(), 0);
    EXPECT_EQ(ReadFile(victim), "the user's");
    // Following links here would let a link to the victim pass as a regular file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "song.wav")));
    EXPECT_EQ(ReadAudio(folder / "song.wav").size(), 40000U);
}

} // namespace
