/*
 * Runs complete splitter jobs on generated songs with test models whose output is a known multiple
 * of the input, then compares the files, the progress events and the folder's contents with what
 * must come out. The UnitMask tests repeat for every kind of splitter in the table: sound at many
 * lengths and formats, stopping, and where results may be written. The remaining tests cover what
 * is particular to one splitter, such as stem order, mixes and clamping, and the messages with
 * which jobs are refused.
 */
#include "support/AudioFiles.h"
#include "support/DraftRival.h"
#include "support/Files.h"
#include "support/FolderSwap.h"
#include "support/Signals.h"
#include "worker/SplitterJob.h"
#include "worker/WorkerProcess.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zqm::dml {
namespace {

namespace fs = std::filesystem;
using enum ModelKind;
using test::PeakError;
using test::Scaled;
using test::SeededNoise;
using test::SplitterJob;
using test::TestModel;
using testing::ElementsAre;
using testing::IsEmpty;

// Describes one splitter with a model that hands the song back unchanged in one of its results.
// The table fills the fields by position, so their order matters.
struct UnitModel {
    const char* name;
    ModelKind kind;
    const char* model;
    /// The result that is the song.
    const char* track;
    /// The samples that one run of the model covers.
    int chunk;
    // The values of num_overlap to try. The reverb and noise entries narrow them to 1.
    std::vector<int> overlaps{1, 2, 4};
    // Songs are made, and decoded for comparison, at this rate. The noise remover's is 48000.
    int sample_rate = 44100;
};

class UnitMask : public testing::TestWithParam<UnitModel> {};

const UnitModel kUnitModels[] = {
    {"Stems", stem_splitter, "constant_stems", "bass", 256 * 512},
    {"Lead", lead_backing_vocals, "unit_vocals", "vocals", 100 * 441},
    {"Voice", audio_track_separation, "unit_gathered_vocals", "vocals", 100 * 441},
    {"Reverb", reverb_remover, "unit_reverb", "out_noreverb_song", 384 * 480, {1}},
    {"Noise", noise_remover, "unit_noise", "cleaned", 4 * 48000, {1}, 48000},
};
// The suite has no prefix, and each case is named after its table entry, so the names in the table
// must be unique.
INSTANTIATE_TEST_SUITE_P(, UnitMask, testing::ValuesIn(kUnitModels), [](const auto& info) { return info.param.name; });

TEST_P(UnitMask, ReturnsTheSongAtEveryLengthAndOverlap) {
    const UnitModel& unit = GetParam();
    // Covers a single frame, a song shorter than a chunk, both sides of the chunk's edge and two
    // and a half chunks. For a chunk of 44100 the last four are 44099, 44100, 44101 and 110250
    // frames.
    for (const int frames : {1, 1024, unit.chunk - 1, unit.chunk, unit.chunk + 1, 5 * unit.chunk / 2}) {
        const std::vector<float> song = SeededNoise(frames);
        SplitterJob job(unit.kind, TestModel(unit.model), song, {unit.sample_rate, 2});
        // One job object serves all overlaps, so this also covers running again into a folder that
        // already holds results.
        for (const int overlap : unit.overlaps) {
            job.params.num_overlap = overlap;
            ASSERT_TRUE(job.Run()) << job.events.back();
            EXPECT_LT(PeakError(job.Track(unit.track), song), 1e-4) << frames << " frames, overlap " << overlap;
        }
    }
}

TEST_P(UnitMask, ReturnsWhatDecodesFromAnySource) {
    const UnitModel& unit = GetParam();
    // Mono, six channels, and rates below and above the models' own make the job convert its input
    // before the model sees it. Each song is half a second and one frame long, so 22051 frames at
    // 44100 Hz.
    for (const media::AudioFormat format : {media::AudioFormat{44100, 1}, {48000, 6}, {8000, 2}, {96000, 2}}) {
        SplitterJob job(unit.kind, TestModel(unit.model),
                        Scaled(SeededNoise(format.sample_rate / 2 + 1, format.channels), 0.5f), format);
        ASSERT_TRUE(job.Run()) << job.events.back();
        // The reference is the input file itself, decoded to stereo at the model's rate, so the
        // comparison leaves out what the conversion alone changes.
        EXPECT_LT(PeakError(job.Track(unit.track), test::ReadAudio(job.params.input_audio, {unit.sample_rate, 2})),
                  1e-4)
            << format.sample_rate << " Hz, " << format.channels << " channels";
    }
}

TEST_P(UnitMask, StopDuringTheInferenceLeavesNoFile) {
    const UnitModel& unit = GetParam();
    SplitterJob job(unit.kind, TestModel(unit.model), SeededNoise(2 * unit.chunk), {unit.sample_rate, 2});
    int stopped_at = 0;
    job.on_event = [&](int progress) {
        // Progress above 10 lies beyond loading and decoding. Only the first such event stops the
        // job, and its percentage is kept because the closing message must repeat it.
        if (progress > 10 && stopped_at == 0) {
            stopped_at = progress;
            // Called from inside the running job, so a start must be turned down.
            EXPECT_FALSE(job.splitter->Start()) << "a second start";
            job.splitter->Stop();
        }
    };

    EXPECT_FALSE(job.Run());
    EXPECT_EQ(job.events.back(), std::to_string(stopped_at) + " Audio splitting stopped.");
    EXPECT_FALSE(job.splitter->IsRunning());
    EXPECT_THAT(test::NamesIn(job.params.output_dir), IsEmpty());
}

/// Another user who can write the output folder has put a link to a file of the user's at every name beside a result
/// that a job might take for its own passing use, on a file system that cannot make a file without a name.
TEST_P(UnitMask, WritesNothingThroughALinkAtANameBesideItsResultsWhereFilesCannotBeUnnamed) {
    const UnitModel& unit = GetParam();
    SplitterJob job(unit.kind, TestModel(unit.model), SeededNoise(1024), {unit.sample_rate, 2});
    // The first run shows which names the results get, so that the links can be laid beside them.
    ASSERT_TRUE(job.Run()) << job.events.back();
    const fs::path victim = test::WriteFile(test::NewFolder() / "diary.txt", "the user's");
    for (const std::string& result : test::NamesIn(job.params.output_dir))
        fs::create_symlink(victim, fs::path(job.params.output_dir) / (result + ".spool"));
    // Taken with the links in place: the second run may neither remove one nor leave a file of its
    // own behind.
    const std::vector<std::string> names = test::NamesIn(job.params.output_dir);

    // Declared after the first run and kept in scope through the second, which is the run under
    // test.
    const test::WithoutUnnamedFiles named;
    ASSERT_TRUE(job.Run()) << job.events.back();
    EXPECT_TRUE(test::ReadFile(victim) == "the user's") << "the linked file was written";
    EXPECT_EQ(test::NamesIn(job.params.output_dir), names);
}

/// Someone who can write the folder above the output folder swaps it for a link to another folder of the user's, which
/// holds files of the results' names: the job's results all go into the folder that it opened, and the other one
/// stays as it was.
TEST_P(UnitMask, WritesAllResultsIntoTheOutputFolderThatItOpenedWhenTheFolderIsSwapped) {
    const UnitModel& unit = GetParam();
    // The swap is tried at two moments, because a job that went back to the path after either of
    // them would end up in the other folder.
    for (const auto when : {test::FolderSwap::When::kAfterARename, test::FolderSwap::When::kBeforeADraftsName}) {
        SplitterJob job(unit.kind, TestModel(unit.model), SeededNoise(1024), {unit.sample_rate, 2});
        ASSERT_TRUE(job.Run()) << job.events.back();
        const fs::path output = job.params.output_dir;
        const std::vector<std::string> results = test::NamesIn(output);
        const fs::path other = test::NewFolder("users");
        for (const std::string& result : results) {
            // Moves the names over: the job's folder starts empty, so results found there later
            // come from the second run, and the other folder has a file of the user's at each name
            // that could be overwritten.
            fs::remove(output / result);
            test::WriteFile(other / result, "the user's");
        }

        const test::FolderSwap swap(output, other, when);
        ASSERT_TRUE(job.Run()) << job.events.back();
        // Without this check the test could pass although the swap never took place.
        EXPECT_TRUE(swap.Swapped());
        // The opened folder now bears the name with ".moved", and its old path leads to the other
        // folder.
        EXPECT_EQ(test::NamesIn(output.string() + ".moved"), results);
        EXPECT_EQ(test::NamesIn(other), results);
        for (const std::string& result : results)
            EXPECT_EQ(test::ReadFile(other / result), "the user's") << result;
    }
}

/// An output folder that is a link may lead wherever whoever made it wants: the job fails and writes nothing there.
TEST_P(UnitMask, FailsWhereALinkIsInTheOutputFoldersPlace) {
    const UnitModel& unit = GetParam();
    SplitterJob job(unit.kind, TestModel(unit.model), SeededNoise(1024), {unit.sample_rate, 2});
    const fs::path elsewhere = test::NewFolder("elsewhere");
    const fs::path link = test::NewFolder("above") / "results";
    fs::create_directory_symlink(elsewhere, link);
    job.params.output_dir = link;
    EXPECT_FALSE(job.Run());
    // The message names the link as it was given, not the folder behind it.
    EXPECT_THAT(job.events.back(), testing::HasSubstr("Failed to create output directory: " + link.string()));
    EXPECT_THAT(test::NamesIn(elsewhere), IsEmpty());
}

TEST(StemSplitter, NamesTheStemsInTheModelsOrderAndScalesALoudMixAsAWhole) {
    const std::vector<float> song = test::Tone(440, 44100, 44100, 2, 0.45f);
    SplitterJob job(stem_splitter, TestModel("constant_stems"), song);
    job.params.sw6_mix_mode = "MIX4";
    ASSERT_TRUE(job.Run());

    // The tone peaks at 0.45, so this gain brings a mix exactly to 1.
    const float full_scale = 1 / 0.45f;
    // A mix sums the five stems other than the one it is named after. Without the drums that is 1
    // + 0.25 - 0.5 + 1.5 + 0.125 = 2.375, which would peak at 1.07, so the whole mix is scaled
    // down to full scale. Without the bass it is 1.875, peaks at 0.84 and keeps its level.
    const std::pair<const char*, float> gains[] = {
        {"bass", 1},
        {"drums", 0.5f},
        {"other", 0.25f},
        {"vocals", -0.5f},
        {"guitar", 1.5f},
        {"piano", 0.125f},
        {"bass_other5_mix", 1.875f},
        {"guitar_other5_mix", 1.375f},
        {"drum_other5_mix", full_scale},
        {"piano_other5_mix", full_scale},
    };
    for (const auto& [track, gain] : gains)
        EXPECT_LT(PeakError(job.Track(track), Scaled(song, gain)), 1e-4) << track;
}

TEST(StemSplitter, ReportsItsStepsAndWritesMixesOnlyOnRequest) {
    SplitterJob job(stem_splitter, TestModel("constant_stems"), SeededNoise(300 * 512));
    // The leading space keeps this from counting as a request for mixes, while "MIX4" in capitals
    // does count. The format is accepted with a dot and in capitals.
    job.params.sw6_mix_mode = " mix4";
    job.params.output_format = ".FLAC";
    ASSERT_TRUE(job.Run());

    std::vector<std::string> expected{"0 Audio splitting started.", "1 Validating input.", "3 Loading DirectML model.",
                                      "5 Audio decoded."};
    for (const int percent : {46, 70, 73, 77, 80, 84, 87, 91, 95})
        expected.push_back(std::to_string(percent) + " DirectML model inference in progress.");
    expected.emplace_back("96 Preparing output files.");
    // Six stems are saved between 96 and 100, which has only five whole percentages, so 98 comes
    // twice.
    for (const int percent : {96, 97, 98, 98, 99, 100})
        expected.push_back(std::to_string(percent) + " Saving output stems.");
    expected.emplace_back("100 Audio splitting completed.");
    EXPECT_EQ(job.events, expected);
    EXPECT_THAT(test::NamesIn(job.params.output_dir),
                ElementsAre("bass.flac", "drums.flac", "guitar.flac", "other.flac", "piano.flac", "vocals.flac"));
}

// The vocals are -3 times the song, so the instrumental, the song minus the vocals, is 4 times the
// song. A sample of 0.5 gives vocals of -1.5, which are kept, and an instrumental of 2, which
// becomes 1.
TEST(TwoTrackSplitter, ClampsTheInstrumentalAndNotTheVocals) {
    const std::vector<float> song = SeededNoise(5000);
    SplitterJob job(lead_backing_vocals, TestModel("loud_vocals"), song);
    ASSERT_TRUE(job.Run());

    std::vector<float> rest = Scaled(song, 4);
    for (float& sample : rest)
        sample = std::clamp(sample, -1.0f, 1.0f);
    EXPECT_LT(PeakError(job.Track("vocals"), Scaled(song, -3)), 1e-4);
    EXPECT_LT(PeakError(job.Track("instrumental"), rest), 1e-4);
}

TEST(Splitters, RefuseWhatTheirModelCannotDo) {
    // The number that opens each message is the progress at which the job gave up: 0 before the
    // model is loaded, 5 or 8 later on. 131073 is one sample past a multiple of 512. 130560 is 255
    // times 512, so it passes that check and fails the minimum. 441 is one whole hop and is
    // accepted, so that case gets as far as the model's output.
    const std::tuple<ModelKind, const char*, int, const char*> cases[] = {
        {stem_splitter, "constant_stems", 0, "0 DirectML stem-splitter requires chunk_size > 0 audio samples."},
        {stem_splitter, "constant_stems", 131073,
         "0 DirectML stem-splitter chunk_size uses audio samples and must be divisible by hop_length=512."},
        {stem_splitter, "constant_stems", 130560,
         "0 DirectML stem-splitter chunk_size uses audio samples. Minimum is 131072 samples (256 STFT frames). To run "
         "512 STFT frames, pass chunk_size=262144."},
        {audio_track_separation, "unit_vocals", -1, "0 DirectML audio-track-separation requires chunk_size > 0."},
        {lead_backing_vocals, "unit_vocals", 1000,
         "5 chunk_size must be divisible by hop_length (441) for DML lead-backing-vocals."},
        {lead_backing_vocals, "unit_gathered_vocals", 441,
         "5 Unexpected ONNX output element count for DirectML lead-backing-vocals."},
        {reverb_remover, "unit_reverb", 1, "0 DirectML reverb-remover does not accept chunk_size."},
        {reverb_remover, "narrow_reverb", 0,
         "8 Unexpected DML reverb-remover output element count: expected 516864, got 134600"},
        {reverb_remover, "infinite_reverb", 0, "8 The model's output holds a NaN or an infinity."},
    };
    for (const auto& [kind, model, chunk_size, last_event] : cases) {
        SplitterJob job(kind, TestModel(model), SeededNoise(100));
        // Set for every case. Zero is refused by the stem splitter, but the reverb remover takes
        // it as no chunk size given.
        job.params.chunk_size = chunk_size;
        EXPECT_FALSE(job.Run());
        EXPECT_EQ(job.events.back(), last_event);
    }
}

} // namespace
} // namespace zqm::dml
