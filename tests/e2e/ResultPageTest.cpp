/*
 * Drives the result page with real clicks and then checks the exported files on disk. Each test
 * separates a song of noise, opens row 0 of the table, exports from there and compares the decoded
 * audio with what the song's length or its stored stems call for. An export runs on after the
 * click that starts it, so awaitExport() comes before any look at the files. A test that runs to
 * its end also expects exit code 0 after the quit.
 */
#include "e2e/UserTest.h"
#include "results/export/SixStems.h"
#include "support/AudioFiles.h"
#include "support/Files.h"
#include "support/Qt.h"
#include "support/Signals.h"
#include "tasks/ModelType.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::ElementsAre;

using ResultPage = UserTest;

TEST_F(ResultPage, SixStemsPlayToTheirEndAndExportAsAMix) {
    Program& sonaro = startSonaro();
    // A fatal failure inside a helper returns only from that helper; the macro is what stops the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(separate(writeSong("song.wav", 2), ModelType::StemSplitter));
    screen.click(cell(0, TitleColumn));
    screen.click({"playerControlWd", "playBtn"});
    // Equal times mean that the position has reached the end of the two-second song.
    screen.await({"playerControlWd", "00:02 / 00:02"});

    screen.click({"combAudioFormat"});
    screen.click({"wavBtn"});
    screen.click({"saveBtn"});
    screen.click({"combDownload"});
    screen.click({"mixBtn"});
    screen.click({"Download Mix"});
    ASSERT_NO_FATAL_FAILURE(awaitExport("song/song_Mix.wav"));

    // The voice starts muted.
    std::vector<float> backing(2 * 2 * 44100);
    // Leaves out the first stem and adds the others, sample by sample, to a buffer of zeros: 2
    // channels x 2 s x 44100 = 176400 values. Each stem must hold at least that many.
    for (const SixStem& stem : std::span(kSixStems).subspan(1))
        std::ranges::transform(backing, ReadAudio(toPath(storedRecord("song.wav").*stem.path)), backing.begin(),
                               std::plus());
    // Silent stems and a silent mix would agree with each other, so the sum must first prove to be
    // audible.
    EXPECT_GT(Rms(backing), 0.01);
    EXPECT_LT(PeakError(ReadAudio(saveFolder / "song/song_Mix.wav"), backing), 1e-4f);

    screen.click({"backBtn"});
    screen.await(cell(0, TitleColumn));
    quitSonaro();
    EXPECT_EQ(sonaro.exitCodeWithin(), 0);
}

TEST_F(ResultPage, TwoTracksAreExportedAndTheProgramQuitsWhileOnePlays) {
    Program& sonaro = startSonaro();
    ASSERT_NO_FATAL_FAILURE(separate(writeSong("song.wav", 20), ModelType::RuvidRemover));
    screen.click(cell(0, TitleColumn));
    exportAllTracks();
    ASSERT_NO_FATAL_FAILURE(awaitExport("song/song_Instrumental.mp3"));
    // awaitExport() waited for one file only; the exact list demands the second and rules out
    // leftovers.
    EXPECT_THAT(NamesIn(saveFolder / "song"), ElementsAre("song_Instrumental.mp3", "song_Ruvid.mp3"));
    // 2 channels x 20 s x 44100 = 1764000 samples: the MP3 has to decode to exactly the song's
    // length, without padding.
    EXPECT_EQ(ReadAudio(saveFolder / "song/song_Ruvid.mp3").size(), 2U * 20 * 44100);

    const auto time = [&] { return screen.await({"singlePage", "labTime"}).text; };
    screen.click({"singlePage", "playBtn"});
    // Any other text shows that playback moves, so the quit below falls into a playing song.
    EXPECT_TRUE(waitUntil([&] { return time() != "00:00 / 00:20"; }));
    quitSonaro();
    EXPECT_EQ(sonaro.exitCodeWithin(), 0);
}

/// In a save folder that everybody may write, another user made the song's folder first: a track's Download writes
/// nothing into it and saves the track into a song folder of the user's own, "song (1)".
TEST_F(ResultPage, ATrackIsNotSavedIntoASongFolderThatAnotherUserMade) {
    constexpr uid_t kNobody = 65534;
    std::filesystem::permissions(saveFolder, std::filesystem::perms::all | std::filesystem::perms::sticky_bit);
    const std::filesystem::path hers = saveFolder / "song";
    std::filesystem::create_directory(hers);
    // Writing into the folder would succeed, so only its owner can be the reason to avoid it.
    std::filesystem::permissions(hers, std::filesystem::perms::all);
    if (chown(hers.c_str(), kNobody, kNobody) != 0)
        GTEST_SKIP() << "only root can make a folder of another user";
    Program& sonaro = startSonaro();
    // The first song meets the foreign folder. The second has no clash and must get its plain
    // name, without a number.
    for (const char* song : {"song.wav", "other.wav"}) {
        ASSERT_NO_FATAL_FAILURE(separate(writeSong(song, 2), ModelType::RuvidRemover));
        screen.click(cell(0, TitleColumn));
        screen.click({"DealSongPlayerItemWd", "singleDownloadBtn"});
        if (std::string_view(song) == "song.wav")
            ASSERT_NO_FATAL_FAILURE(awaitExport("song (1)/song_Vocals.mp3"));
        else
            ASSERT_NO_FATAL_FAILURE(awaitExport("other/other_Vocals.mp3"));
        screen.click({"backBtn"});
        screen.await(cell(0, TitleColumn));
    }
    EXPECT_THAT(NamesIn(hers), testing::IsEmpty());
    EXPECT_THAT(NamesIn(saveFolder), ElementsAre("other", "song", "song (1)"));
    EXPECT_EQ(ReadAudio(saveFolder / "song (1)/song_Vocals.mp3").size(), 2U * 2 * 44100);
    quitSonaro();
    EXPECT_EQ(sonaro.exitCodeWithin(), 0);
}

} // namespace
} // namespace test
