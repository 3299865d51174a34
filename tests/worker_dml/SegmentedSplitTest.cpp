/*
 * Drives splitter jobs that work through a song in overlapping segments and checks the joined
 * stems against the song itself. The test models return known multiples of their input, so the
 * expected stems can be computed. The Segments fixture sets up the segmented path, runs the job
 * and gathers the segment lines of the worker's log, which show how the song was cut. The last
 * test feeds the stem writer by hand to pin down the blend between two pieces.
 */
#include "support/AudioFiles.h"
#include "support/Files.h"
#include "support/Signals.h"
#include "worker/AudioInput.h"
#include "worker/SplitterJob.h"
#include "worker/WorkerLog.h"
#include "worker/WorkerProcess.h"
#include "worker_dml/StreamingStemWriter.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

namespace zqm::dml {
namespace {

using enum ModelKind;
using test::PeakError;
using test::SplitterJob;
using test::TestModel;
using testing::ElementsAre;

// Counts frames, not samples: a stereo second holds twice as many floats.
constexpr int kSecond = 44100;

class Segments : public testing::Test {
protected:
    Segments() {
        worker_file_logger().SetCallback([this](std::string_view, const std::string& line) {
            constexpr std::string_view kPrefix = "DML segmented pipeline: segment ";
            if (line.starts_with(kPrefix))
                segments_.push_back(line.substr(kPrefix.size()));
        });
    }

    // The callback captures the fixture, so it is cleared before the vector that it fills goes
    // away.
    ~Segments() override { worker_file_logger().SetCallback({}); }

    /// In cores of 30 s.
    void Run(SplitterJob& job) {
        // One test runs several jobs, and its counts must cover only the latest.
        segments_.clear();
        job.available_ram_mb = "100";
        job.params.last_resort = true;
        ASSERT_TRUE(job.Run()) << job.events.back();
    }

    std::vector<std::string> segments_;
};

TEST_F(Segments, AUnitMaskReturnsTheSongWhereverItsEndFalls) {
    // In the first core's cross-fade, at that core's end, just past it, and in the second core's right context.
    const std::pair<int, std::size_t> cases[] = {
        {1, 1}, {27 * kSecond, 1}, {30 * kSecond, 1}, {30 * kSecond + 1, 2}, {57 * kSecond + 3, 3}};
    // One frame past 30 s already needs a second segment, while exactly 30 s still fits into one.
    for (const auto& [frames, segment_count] : cases) {
        const std::vector<float> song = test::SeededNoise(frames);
        SplitterJob job(lead_backing_vocals, TestModel("unit_vocals"), song);
        Run(job);
        EXPECT_EQ(segments_.size(), segment_count);
        EXPECT_LT(PeakError(job.Track("vocals"), song), 1e-4) << frames << " frames";
        // The vocals are the whole song here, so what is left for the instrumental is silence of
        // the same length.
        EXPECT_LT(PeakError(job.Track("instrumental"), std::vector<float>(song.size())), 1e-4) << frames << " frames";
    }
}

TEST_F(Segments, StemsKeepTheirLevelAtTheSeamAndMixesAreClamped) {
    const std::vector<float> song = test::SeededNoise(41 * kSecond);
    SplitterJob job(stem_splitter, TestModel("constant_stems"), song);
    job.params.sw6_mix_mode = "on";
    job.params.num_overlap = 2;
    Run(job);

    EXPECT_LT(PeakError(job.Track("guitar"), test::Scaled(song, 1.5f)), 1e-4);
    // The mix without the piano sums the other five gains: 1 + 0.5 + 0.25 - 0.5 + 1.5 = 2.75. It
    // is clamped sample by sample, while the guitar is expected at its full 1.5.
    std::vector<float> mix = test::Scaled(song, 2.75f);
    std::ranges::for_each(mix, [](float& sample) { sample = std::clamp(sample, -1.0f, 1.0f); });
    EXPECT_LT(PeakError(job.Track("piano_other5_mix"), mix), 1e-4);

    EXPECT_THAT(segments_, ElementsAre("1/2, read_range=[0, 40]s, left_context=no, right_context=yes",
                                       "2/2, read_range=[15, 41]s, left_context=yes, right_context=no"));
    // Each event starts with its percentage, which std::stoi reads up to the first space. Repeated
    // values pass, a step back does not.
    EXPECT_TRUE(std::ranges::is_sorted(job.events, {}, [](const std::string& event) { return std::stoi(event); }));
    EXPECT_THAT(std::vector(job.events.end() - 3, job.events.end()),
                ElementsAre("95 DirectML segmented inference in progress.", "96 Saving segmented output stems.",
                            "100 Audio splitting completed."));
}

TEST_F(Segments, AnMp3ThatClaimsTooLittleIsSeparatedToItsEnd) {
    // Without a header the length is guessed from the first frames, which are loud and therefore large.
    std::vector<float> samples = test::SeededNoise(3 * kSecond);
    // Pads 3 s of noise with silence to 36 s of stereo, which is more than one core of 30 s.
    samples.resize(2 * 36 * kSecond);
    test::WriteAudio("source.wav", samples);
    ASSERT_EQ(std::system("ffmpeg -v error -nostdin -i source.wav -q:a 2 -write_xing 0 song.mp3"), 0);
    // The guess must fall below 25 s, inside the first core, or the test would prove nothing. A
    // probe without an answer counts as 99 and fails here too.
    ASSERT_LT(ProbeAudioSeconds("song.mp3").value_or(99), 25);

    SplitterJob job(audio_track_separation, TestModel("unit_vocals"), std::filesystem::path("song.mp3"));
    Run(job);
    EXPECT_LT(PeakError(job.Track("vocals"), test::ReadAudio("song.mp3")), 1e-4);
}

TEST_F(Segments, NoiseInWhichTheDecoderFindsAFewFramesFailsTheJob) {
    for (const std::filesystem::path& noise :
         {test::WriteNoiseThatDecodesToABlip("noise.mp3"), test::WriteOggWithDamagedPages("damaged pages.opus", 60),
          test::WriteWmaHeaderOverNoise("noise.wma")}) {
        // The fixture's Run() asserts success, so the same settings are made by hand for a job
        // that has to fail.
        SplitterJob job(audio_track_separation, TestModel("unit_vocals"), noise);
        job.available_ram_mb = "100";
        job.params.last_resort = true;
        EXPECT_FALSE(job.Run()) << noise;
        ASSERT_FALSE(job.events.empty()) << noise;
        EXPECT_THAT(job.events.back(), testing::EndsWith("Failed to decode DML audio-track-separation segment."))
            << noise;
    }
}

// Each piece has 4 stereo frames, yet 6 come out: the last two of the first piece blend with the
// first two of the second. The incoming gains are 0.25 and 0.75, the outgoing ones 0.75 and 0.25.
// The second piece's first write ends in the middle of the blend, so the position has to carry
// over between writes.
TEST(StreamingStemWriter, GlidesFromOnePieceToTheNextWithGainsThatAddUpToOne) {
    const std::filesystem::path folder = test::NewFolder();
    StreamingStemWriter writer(zqm::OutputFile{platform::HeldFolder(folder), "stem.wav"}, 44100, 2, "");
    for (const float level : {0.0f, 1.0f}) {
        writer.BeginPiece(4);
        writer.Write(std::vector<float>(2, level));
        writer.Write(std::vector<float>(6, level));
    }
    writer.Finish();

    const std::vector<float> expected{0, 0, 0, 0, 0.25f, 0.25f, 0.75f, 0.75f, 1, 1, 1, 1};
    EXPECT_LT(PeakError(test::ReadAudio(folder / "stem.wav"), expected), 1e-6);
}

} // namespace
} // namespace zqm::dml
