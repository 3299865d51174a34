#include "media/Probe.h"
#include "platform/Deployment.h"
#include "support/AudioFiles.h"
#include "support/Files.h"
#include "support/PrivateHome.h"
#include "support/Signals.h"
#include "support/TimeBounds.h"
#include "tasks/client/RuvidSeparationClient.h"
#include "tasks/ipc/EventCodes.h"
#include "worker/EncryptedModelContainer.h"
#include "worker/WorkerProcess.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <map>
#include <span>
#include <string_view>
#include <tuple>

namespace zqm {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::WorkerProcess;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

struct Package {
    std::string name;
    std::vector<std::string> files;
    /// A model that takes the right input and gives too little.
    std::string narrow_model;
    int sample_rate = 44100;
};

const Package kStems{"stem-splitter",
                     {"bass.wav", "bass_other5_mix.wav", "drum_other5_mix.wav", "drums.wav", "guitar.wav",
                      "guitar_other5_mix.wav", "other.wav", "piano.wav", "piano_other5_mix.wav", "vocals.wav"},
                     "narrow_stems"};
const Package kVoice{"audio-track-separation", {"instrumental.wav", "vocals.wav"}, "narrow_vocals"};
const Package kLead{"lead-backing-vocals", {"instrumental.wav", "vocals.wav"}, "narrow_vocals"};
const Package kReverb{"reverb-remover", {"out_noreverb_曲 1.final.wav", "out_reverb_曲 1.final.wav"}, "narrow_reverb"};
const Package kNoise{"noise-remover", {"cleaned.wav"}, "narrow_noise", 48000};

json Event(const char* type, int progress, const std::string& message, const char* session_id = "7") {
    return {{"code", std::string(type) == "error" ? -1 : 0},
            {"message", message},
            {"progress", progress},
            {"session_id", session_id},
            {"type", type}};
}

class WorkerTest : public testing::Test {
protected:
    json Start(const std::string& model, const fs::path& location) const {
        json command = test::StartCommand(model, location, song_, output_);
        command["sw6_mix_mode"] = "stems_and_mix4";
        return command;
    }

    const fs::path folder_ = test::NewFolder() / "Песни и ノート";
    const fs::path song_ = test::WriteAudio(folder_ / "曲 1.final.wav", test::SeededNoise(44100));
    const fs::path output_ = folder_ / "out put" / "deep";
    const test::ScopedEnvironment memory_{"SONARO_AVAILABLE_RAM_MB", "16000"};
    /// A worker ends too suddenly for a race to show in its exit code. The runtime's own locks are not instrumented; a
    /// report against its threads is matched by their stacks, so the longest history keeps those stacks restorable.
    /// What the runtime itself copies through the sanitizer's interceptors is not checked: each such copy raced with
    /// its own threads and was suppressed, and weighing every one against all the addresses already found made a job
    /// ten times slower than the rest of the sanitizer's work.
    const test::ScopedEnvironment sanitizer_{
        "TSAN_OPTIONS", "halt_on_error=1 history_size=7 ignore_noninstrumented_modules=1 suppressions=" +
                            test::WriteFile(test::NewFolder() / "races", "race:libonnxruntime.so.1\n").string()};
    const test::ScopedEnvironment deployment_{
        "SONARO_DEPLOYMENT", test::WriteFile(folder_ / "deployment.json", platform::ToJson({.model_key = "key"}))};
};

struct Job {
    std::string program;
    Package package;
};

/// A loud master of short hits after silence: the extension, the options, how fast they fade, the seed and the gain in
/// dB.
using ShortHitsMaster = std::tuple<const char*, const char*, int, unsigned, double>;

class EveryJob : public WorkerTest, public testing::WithParamInterface<Job> {
protected:
    json Start(const fs::path& location) const { return WorkerTest::Start(package_.name, location); }

    std::string StarterBytes() const { return test::ReadFile(test::StarterPackage(package_.name) / "model.onnx"); }

    /// The text of the one error event that the job must end in.
    std::string FailureOf(const json& command) const { return FailingEvent(command).value("message", ""); }

    json FailingEvent(const json& command) const {
        WorkerProcess worker(GetParam().program);
        worker.Send(command.dump());
        json event = worker.NextEvent();
        while (!event.is_null() && (event["type"] == "started" || event["type"] == "progress"))
            event = worker.NextEvent();
        worker.CloseCommands();
        EXPECT_THAT(worker.RemainingEvents(), IsEmpty());
        EXPECT_GE(worker.ExitCode(), 0);
        EXPECT_EQ(event["type"], "error");
        EXPECT_TRUE(!fs::exists(output_) || fs::is_empty(output_));
        return event;
    }

    /// The memories to run a job on a song under: the whole song at once, and for the last resort's stem splitter in
    /// segments too.
    std::vector<std::string> MemoriesMb() const {
        std::vector<std::string> memories_mb{"16000"};
        if (GetParam().program == "quarnel" && package_.name == kStems.name)
            memories_mb.push_back("100");
        return memories_mb;
    }

    /// Runs the job on the song into an empty output folder, which must complete, and gives what the worker logged.
    std::vector<std::string> Separate(const fs::path& song) const {
        fs::remove_all(output_);
        json command = Start(test::StarterPackage(package_.name));
        command["input_audio"] = song.string();
        WorkerProcess worker(GetParam().program);
        worker.Send(command.dump());
        EXPECT_EQ(worker.RemainingEvents().back(), Event("completed", 100, "Audio splitting completed.")) << song;
        return worker.LogMessages();
    }

    /// Runs the job to its end, which must be its completion with every file of the package whole.
    void ExpectCompletes(const json& command) const {
        WorkerProcess worker(GetParam().program);
        worker.Send(command.dump());

        const std::vector<json> events = worker.RemainingEvents();
        ASSERT_GT(events.size(), 4U);
        EXPECT_EQ(events.front(), Event("started", 0, "Audio splitting started."));
        ASSERT_EQ(events.back(), Event("completed", 100, "Audio splitting completed."));
        EXPECT_TRUE(std::ranges::is_sorted(events, {}, [](const json& event) { return event["progress"].get<int>(); }));
        EXPECT_EQ(worker.ExitCode(), 0);
        for (const std::string& file : package_.files)
            EXPECT_EQ(test::ReadAudio(output_ / file).size(), 2U * package_.sample_rate) << file;
    }

    /// A file in the folder of its own, named as the other songs are, since the reverb remover's tracks carry the
    /// song's name.
    fs::path Named(const std::string& folder, const char* extension) const {
        return folder_ / folder / fs::path(song_.filename()).replace_extension(extension);
    }

    /// `song` encoded with `options`, and a copy in which one frame is damaged by `seed`, `where` into the song (0.5:
    /// halfway through).
    std::pair<fs::path, fs::path> SongWithADamagedFrame(const std::vector<float>& song, const char* extension,
                                                        const char* options, unsigned seed, double where = 0.5) const {
        const fs::path clean = test::Encoded(song, Named("clean song", extension), options);
        return {clean, test::WriteWithADamagedFrame(clean, Named("damaged song", extension), seed, 40, where)};
    }

    /// 30 s of music, so damaged.
    std::pair<fs::path, fs::path> MusicWithADamagedFrame(const char* extension, const char* options, unsigned seed,
                                                         double where = 0.5) const {
        return SongWithADamagedFrame(test::Music(30), extension, options, seed, where);
    }

    /// Separates the clean song and the damaged one, whose decode must silence `silenced` frames and say so, on every
    /// path: each track of the damaged song keeps the clean one's level within 3 dB, and none passes +6 dBFS.
    void ExpectEveryTrackKeepsItsLevel(const fs::path& clean, const fs::path& damaged, int silenced) const {
        const auto tracks = [&](const fs::path& song, int silenced_frames) {
            const std::vector<std::string> log = Separate(song);
            EXPECT_EQ(
                std::ranges::count_if(log, [](const std::string& line) { return line.starts_with("Silenced "); }) > 0,
                silenced_frames > 0);
            if (silenced_frames > 0) {
                EXPECT_THAT(log, Contains(StartsWith("Silenced " + std::to_string(silenced_frames) + " damaged")));
            }
            std::map<std::string, std::vector<float>> read;
            for (const std::string& file : package_.files)
                read[file] = test::ReadAudio(output_ / file);
            return read;
        };
        const auto level_db = [](const std::vector<float>& samples) { return 20 * std::log10(test::Rms(samples)); };

        for (const std::string& memory_mb : MemoriesMb()) {
            const test::ScopedEnvironment memory("SONARO_AVAILABLE_RAM_MB", memory_mb);
            const auto expected = tracks(clean, 0);
            for (const auto& [file, samples] : tracks(damaged, silenced)) {
                SCOPED_TRACE(file + " with " + memory_mb + " MB");
                ASSERT_EQ(samples.size(), expected.at(file).size());
                // A track that holds next to nothing of the song takes on what of the damage stays within the song's
                // level, as the frames around the silenced ones carry it: it stays inaudible.
                if (level_db(expected.at(file)) > -50)
                    EXPECT_NEAR(level_db(samples), level_db(expected.at(file)), 3);
                else
                    EXPECT_LT(level_db(samples), -50);
                EXPECT_LE(std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); })),
                          2.0f); // +6 dBFS
            }
        }
    }

    /// The song raised by `gain_db` in float, as a loud master is.
    static std::vector<float> Raised(std::vector<float> song, double gain_db) {
        const auto gain = static_cast<float>(std::pow(10, gain_db / 20));
        for (float& sample : song)
            sample *= gain;
        return song;
    }

    /// 15 s of the chorus with a hit on every downbeat, entering `late` samples after 8 s, raised by 18 dB in float.
    static std::vector<float> ChorusWithHitsRaisedBy18Db(std::int64_t late) {
        return Raised(test::ChorusAfterVerse(15, 8 * 44100 + late, 2 * 44100), 18);
    }

    /// Each of the `masters` in `extension`, 10 s long, keeps every block, as ExpectEveryBlockAsLoudAsFromFfmpegsDecode
    /// weighs it.
    void ExpectEveryShortHitKept(std::span<const ShortHitsMaster> masters, std::string_view extension) const {
        std::size_t weighed = 0;
        for (const auto& [extension_of, options, fade, seed, gain_db] : masters) {
            if (extension_of != extension)
                continue;
            ++weighed;
            SCOPED_TRACE(std::string(options) + ", short hits " + std::to_string(seed) + " fading by " +
                         std::to_string(fade) + " at +" + std::to_string(static_cast<int>(gain_db)) + " dB");
            ExpectEveryBlockAsLoudAsFromFfmpegsDecode(Raised(test::ShortHitsAfterSilence(10, fade, seed), gain_db),
                                                      extension_of, options);
        }
        EXPECT_GT(weighed, 0U) << "no master in " << extension;
    }

    /// Encodes `song` with `options`: every block of every track of it, on every path, is as loud as in the separation
    /// of ffmpeg's own decode of the file, within 10 dB.
    void ExpectEveryBlockAsLoudAsFromFfmpegsDecode(const std::vector<float>& song, const char* extension,
                                                   const char* options) const {
        constexpr std::size_t kBlockFrames = 1152;
        const fs::path master = test::Encoded(song, Named("master", extension), options);
        const fs::path decoded = Named("decoded", ".wav");
        fs::create_directories(decoded.parent_path());
        const std::string command =
            "ffmpeg -y -v error -nostdin -i '" + master.string() + "' -c:a pcm_f32le '" + decoded.string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        const auto tracks = [&](const fs::path& input) {
            Separate(input);
            std::map<std::string, std::vector<float>> read;
            for (const std::string& file : package_.files)
                read[file] = test::ReadAudio(output_ / file);
            return read;
        };
        const auto block_db = [](const std::vector<float>& samples, std::size_t at) {
            const std::size_t end = std::min(samples.size(), at + 2 * kBlockFrames);
            return 20 * std::log10(test::Rms(std::span(samples).subspan(at, end - at)) + 1e-12);
        };

        for (const std::string& memory_mb : MemoriesMb()) {
            const test::ScopedEnvironment memory("SONARO_AVAILABLE_RAM_MB", memory_mb);
            const auto expected = tracks(decoded);
            for (const auto& [file, samples] : tracks(master)) {
                SCOPED_TRACE(file + " with " + memory_mb + " MB");
                ASSERT_EQ(samples.size(), expected.at(file).size());
                double worst_db = 0;
                for (std::size_t at = 0; at < samples.size(); at += 2 * kBlockFrames) {
                    if (block_db(expected.at(file), at) > -60)
                        worst_db = std::min(worst_db, block_db(samples, at) - block_db(expected.at(file), at));
                }
                EXPECT_GT(worst_db, -10);
            }
        }
    }

    const Package& package_ = GetParam().package;
};

INSTANTIATE_TEST_SUITE_P(, EveryJob,
                         testing::Values(Job{"quarnel", kStems}, Job{"quarnel", kVoice}, Job{"quarnel", kLead},
                                         Job{"quarnel", kReverb}, Job{"quarnel", kNoise}, Job{"brisvane", kStems},
                                         Job{"brisvane", kVoice}, Job{"brisvane", kLead}, Job{"brisvane", kReverb}),
                         [](const auto& info) {
                             const std::string& package = info.param.package.name;
                             return info.param.program + "_" + package.substr(0, package.find('-'));
                         });

TEST_P(EveryJob, CompletesWithAPlainAndWithAnEncryptedModel) {
    test::WriteFile(folder_ / "sealed" / "below" / "model.dat", EncryptedModelContainer::Seal(StarterBytes(), "key"));

    for (const fs::path& location : {test::StarterPackage(package_.name), folder_ / "sealed"}) {
        SCOPED_TRACE(location);
        fs::remove_all(output_);
        ExpectCompletes(Start(location));
        EXPECT_EQ(test::NamesIn(output_), package_.files);
    }
}

/// Another user who can write the output folder has put a link to a file of the user's at every name beside a result
/// that a job might take for its own passing use.
TEST_P(EveryJob, WritesNothingThroughALinkAtANameBesideItsFiles) {
    const fs::path victim = test::WriteFile(test::NewFolder() / "diary.txt", "the user's");
    fs::create_directories(output_);
    std::vector<std::string> names = package_.files;
    for (const std::string& file : package_.files) {
        fs::create_symlink(victim, output_ / (file + ".spool"));
        names.push_back(file + ".spool");
    }

    ExpectCompletes(Start(test::StarterPackage(package_.name)));
    EXPECT_TRUE(test::ReadFile(victim) == "the user's") << "the linked file was written";
    std::ranges::sort(names);
    EXPECT_EQ(test::NamesIn(output_), names);
}

/// A damaged frame that decodes far above full scale would set the level of every track that is scaled by its peak.
TEST_P(EveryJob, KeepsEveryTracksLevelWhenOneFrameDecodesToABurst) {
    const fs::path clean = Named("clean", ".mp3");
    const fs::path damaged = test::WriteMp3WithABurst(Named("burst", ".mp3"), clean);
    ExpectEveryTrackKeepsItsLevel(clean, damaged, 2);
}

/// So would a damaged frame that stays below +20 dBFS.
TEST_P(EveryJob, KeepsEveryTracksLevelWhenOneFrameOfAnMp3DecodesToPlusEightDbfs) {
    const auto [clean, damaged] = MusicWithADamagedFrame(".mp3", "-c:a libmp3lame -b:a 128k", 54);
    ExpectEveryTrackKeepsItsLevel(clean, damaged, 1);
}

/// And so would the frame that the damage reaches after a burst, through the codec's overlap.
TEST_P(EveryJob, KeepsEveryTracksLevelWhenAnOpusFrameAndTheNextThatItReachesDecodeAboveFullScale) {
    const auto [clean, damaged] = MusicWithADamagedFrame(".opus", "-c:a libopus -b:a 96k", 57);
    ExpectEveryTrackKeepsItsLevel(clean, damaged, 2);
}

/// And so would the frame before a burst, which the damage reaches too, a little above full scale.
TEST_P(EveryJob, KeepsEveryTracksLevelWhenTheFrameBeforeAnAc3BurstPassesFullScale) {
    const auto [clean, damaged] = MusicWithADamagedFrame(".ac3", "-c:a ac3 -b:a 192k", 36, 0.7);
    ExpectEveryTrackKeepsItsLevel(clean, damaged, 2);
}

/// And so would a burst in the silence just before an attack, over at once, which passes for that attack.
TEST_P(EveryJob, KeepsEveryTracksLevelWhenABurstInSilenceComesJustBeforeAnMp3Attack) {
    const auto [clean, damaged] =
        SongWithADamagedFrame(test::AttacksAfterSilence(30), ".mp3", "-c:a libmp3lame -b:a 128k", 48);
    ExpectEveryTrackKeepsItsLevel(clean, damaged, 1);
}

/// And so would damage on a short hit's own frame after silence, which leaves the hit's tone far below the next frame.
TEST_P(EveryJob, KeepsEveryTracksLevelWhenDamageOnAShortHitsFrameLeavesItsToneBelowTheNext) {
    const auto [clean, damaged] =
        SongWithADamagedFrame(test::ShortHitsAfterSilence(30, 100, 2), ".mp3", "-c:a libmp3lame -q:a 2", 1);
    ExpectEveryTrackKeepsItsLevel(clean, damaged, 1);
}

/// And so would damage after silence that fades as a short hit does, but swells to its loudest as a hit never does.
TEST_P(EveryJob, KeepsEveryTracksLevelWhenDamageAfterSilenceSwellsToABurst) {
    const auto [clean, damaged] =
        SongWithADamagedFrame(test::ShortHitsAfterSilence(30, 100, 2), ".mp3", "-c:a libmp3lame -b:a 128k", 45);
    ExpectEveryTrackKeepsItsLevel(clean, damaged, 2);
}

/// And so would an MP3 hit that begins its data in the bytes of a damaged frame in the silence before it.
TEST_P(EveryJob, KeepsEveryTracksLevelWhenDamageReachesAnMp3HitThroughTheBitsSavedBeforeIt) {
    const auto [clean, damaged] =
        SongWithADamagedFrame(test::ShortHitsAfterSilence(30, 160, 5), ".mp3", "-c:a libmp3lame -q:a 2", 140, 0.3);
    ExpectEveryTrackKeepsItsLevel(clean, damaged, 3);
}

/// And so would damage that scales the music of part of an MP3 frame, a burst over within it.
TEST_P(EveryJob, KeepsEveryTracksLevelWhenDamageScalesTheMusicOfPartOfAnMp3Frame) {
    const auto [clean, damaged] = MusicWithADamagedFrame(".mp3", "-c:a libmp3lame -q:a 2", 86);
    ExpectEveryTrackKeepsItsLevel(clean, damaged, 1);
}

/// And so would damage to an MP3 frame's side information that leaves its data running over the next frame's.
TEST_P(EveryJob, KeepsEveryTracksLevelWhenDamageLeavesAnMp3FramesDataOverlappingTheNext) {
    const auto [clean, damaged] = MusicWithADamagedFrame(".mp3", "-c:a libmp3lame -q:a 2", 76);
    ExpectEveryTrackKeepsItsLevel(clean, damaged, 1);
}

/// And so would damage to ten MP3 frames in a row, each of which may leave its data overlapping the next one's.
TEST_P(EveryJob, KeepsEveryTracksLevelWhenDamageToTenMp3FramesInARowLeavesTheirDataOverlapping) {
    const fs::path clean =
        test::Encoded(test::AttacksAfterSilence(30), Named("clean song", ".mp3"), "-c:a libmp3lame -q:a 2");
    const fs::path damaged = test::WriteWithDamagedFrames(clean, Named("damaged song", ".mp3"), 9, 10, 20, 0.5);
    ExpectEveryTrackKeepsItsLevel(clean, damaged, 6);
}

/// The attacks after silence of a master raised in float beyond full scale are music, not damage.
TEST_P(EveryJob, KeepsEveryAttackAfterSilenceOfALoudMaster) {
    constexpr float kPlus24Db = 15.85f;
    std::vector<float> song = test::AttacksAfterSilence(8);
    for (float& sample : song)
        sample *= kPlus24Db;
    ExpectEveryBlockAsLoudAsFromFfmpegsDecode(song, ".ogg", "-c:a libvorbis");
}

/// So is a chorus that enters such a master on a downbeat, far above its verse.
TEST_P(EveryJob, KeepsTheChorusOfALoudMasterThatEntersAboveItsVerse) {
    constexpr float kPlus12Db = 3.981f;
    std::vector<float> song = test::ChorusAfterVerse(10, 8 * 44100 + 384);
    for (float& sample : song)
        sample *= kPlus12Db;
    ExpectEveryBlockAsLoudAsFromFfmpegsDecode(song, ".m4a", "-c:a aac -b:a 192k");
}

/// And so are the crash and the kick that come back on every downbeat of such a chorus.
TEST_P(EveryJob, KeepsEveryHitThatComesBackAmidTheChorusOfALoudMaster) {
    constexpr float kPlus12Db = 3.981f;
    std::vector<float> song = test::ChorusAfterVerse(15, 8 * 44100 + 896, 2 * 44100);
    for (float& sample : song)
        sample *= kPlus12Db;
    ExpectEveryBlockAsLoudAsFromFfmpegsDecode(song, ".mp3", "-c:a libmp3lame -b:a 128k");
}

/// Also where a codec squashes such a master, so that the frames after a hit fall a little below the frame before it.
TEST_P(EveryJob, KeepsEveryHitAmidTheChorusOfALoudMasterThatACodecSquashes) {
    ExpectEveryBlockAsLoudAsFromFfmpegsDecode(ChorusWithHitsRaisedBy18Db(576), ".m4a", "-c:a aac -b:a 128k");
}

/// And where a hit begins late in its frame, which holds the bar's tail and the hit's first samples.
TEST_P(EveryJob, KeepsAHitThatBeginsLateInItsFrameAmidTheChorusOfALoudMaster) {
    ExpectEveryBlockAsLoudAsFromFfmpegsDecode(ChorusWithHitsRaisedBy18Db(448), ".m4a", "-c:a aac -b:a 128k");
}

/// And where a hit strikes halfway through its frame, whose crash the next frame holds most of.
TEST_P(EveryJob, KeepsAHitWhoseNextFrameHoldsMostOfItsCrashAmidTheChorusOfALoudMaster) {
    ExpectEveryBlockAsLoudAsFromFfmpegsDecode(ChorusWithHitsRaisedBy18Db(896), ".m4a", "-c:a aac -b:a 128k");
}

/// And a band's snare or crash that begins inside a frame of a loud master, whose first samples stand far above the
/// frame's energy; also where it strikes over the music in one of WMA's long frames, the next holding most of it.
TEST_P(EveryJob, KeepsEveryHitOfALoudBandThatBeginsInsideAFrame) {
    ExpectEveryBlockAsLoudAsFromFfmpegsDecode(Raised(test::Band(15, 10), 12), ".m4a", "-c:a aac -b:a 128k");
    ExpectEveryBlockAsLoudAsFromFfmpegsDecode(Raised(test::Band(15, 4), 6), ".wma", "-c:a wmav2");
    ExpectEveryBlockAsLoudAsFromFfmpegsDecode(Raised(test::Band(15, 4), 6), ".wma", "-c:a wmav2 -b:a 192k");
}

/// And the lone hits over a quiet bed of a loud master: a kick taken for an attack after the bed, whose click fades
/// faster than its body, and a low drum that rises above the bed in its lowest octave alone; also where a codec's
/// window spreads a kick's first samples back over the bed before its strike, or its strike over a few blocks, and
/// where a mono master's kicks and clicks are over within their frames, a click far over the bed rising more unevenly
/// than a hit does, or falling back within their frames to music louder than the bed, and where a master at 32 kHz
/// holds its hits to their frames' ends, over within the next, strikes them in their frames' last blocks, or leaves
/// the bed after them far below the bed before them, and where a mono master's short bursts of noise stand too little
/// above a louder bed to strike over it.
TEST_P(EveryJob, KeepsEveryLoneHitOverAQuietBedOfALoudMaster) {
    ExpectEveryBlockAsLoudAsFromFfmpegsDecode(Raised(test::HitsOverAQuietBed(10, 1, -24), 12), ".ogg",
                                              "-c:a libvorbis");
    ExpectEveryBlockAsLoudAsFromFfmpegsDecode(Raised(test::HitsOverAQuietBed(10, 3, -18), 12), ".wma", "-c:a wmav2");
    ExpectEveryBlockAsLoudAsFromFfmpegsDecode(Raised(test::HitsOverAQuietBed(10, 3, -18), 12), ".wma",
                                              "-c:a wmav2 -b:a 192k -ar 48000");
    ExpectEveryBlockAsLoudAsFromFfmpegsDecode(Raised(test::HitsOverAQuietBed(10, 1, -18), 18), ".m4a",
                                              "-c:a aac -b:a 192k");
    ExpectEveryBlockAsLoudAsFromFfmpegsDecode(Raised(test::HitsOverAQuietBed(10, 6, -24), 24), ".m4a",
                                              "-c:a aac -b:a 128k");
    ExpectEveryBlockAsLoudAsFromFfmpegsDecode(Raised(test::HitsOverAQuietBed(10, 1, -18), 24), ".m4a",
                                              "-c:a aac -b:a 128k -ac 1");
    ExpectEveryBlockAsLoudAsFromFfmpegsDecode(Raised(test::HitsOverAQuietBed(10, 3, -18), 24), ".m4a",
                                              "-c:a aac -b:a 128k -ac 1");
    ExpectEveryBlockAsLoudAsFromFfmpegsDecode(Raised(test::HitsOverAQuietBed(10, 3, -24), 24), ".m4a",
                                              "-c:a aac -b:a 128k -ac 1");
    ExpectEveryBlockAsLoudAsFromFfmpegsDecode(Raised(test::HitsOverAQuietBed(10, 5, -18), 12), ".m4a",
                                              "-c:a aac -b:a 128k -ac 1");
    ExpectEveryBlockAsLoudAsFromFfmpegsDecode(Raised(test::HitsOverAQuietBed(10, 3, -24), 24), ".m4a",
                                              "-c:a aac -b:a 128k -ar 32000");
    ExpectEveryBlockAsLoudAsFromFfmpegsDecode(Raised(test::HitsOverAQuietBed(10, 5, -24), 24), ".m4a",
                                              "-c:a aac -b:a 128k -ar 32000");
    ExpectEveryBlockAsLoudAsFromFfmpegsDecode(Raised(test::HitsOverAQuietBed(10, 5, -12), 24), ".m4a",
                                              "-c:a aac -b:a 128k -ar 32000");
    ExpectEveryBlockAsLoudAsFromFfmpegsDecode(Raised(test::HitsOverAQuietBed(10, 2, -12), 12), ".m4a",
                                              "-c:a aac -b:a 128k -ac 1");
}

/// Loud masters of short hits after silence, which fade within their first frame.
const ShortHitsMaster kShortHitsMasters[] = {
    // In AAC: one at 192 kbit/s; two whose hits' fade steps down halfway through a frame, in the second onto a floor
    // that rises again; one whose hits' fade steps down, their octaves rising unevenly, and one whose octaves rise up
    // to 29 dB beyond their median, and one at 192 kbit/s whose octaves rise 31.6 dB beyond a median less than 1 dB
    // above the frames after; one whose hits strike in a frame's last block, their fast fade falling away past its
    // first 24 blocks; one whose hits' fade falls off a cliff onto a floor far below it; one whose hits' fade falls
    // off a cliff into silence, too soon to be followed as far as the others; and one whose hits strike in a frame's
    // last blocks, their fade falling off a cliff in the next.
    {".m4a", "-c:a aac -b:a 192k", 100, 2, 12},
    {".m4a", "-c:a aac -b:a 128k", 160, 1, 12},
    {".m4a", "-c:a aac -b:a 128k", 80, 5, 18},
    {".m4a", "-c:a aac -b:a 128k", 140, 4, 12},
    {".m4a", "-c:a aac -b:a 128k", 80, 4, 12},
    {".m4a", "-c:a aac -b:a 192k", 80, 7, 12},
    {".m4a", "-c:a aac -b:a 128k", 160, 7, 12},
    {".m4a", "-c:a aac -b:a 128k", 100, 7, 18},
    {".m4a", "-c:a aac -b:a 128k", 160, 5, 24},
    {".m4a", "-c:a aac -b:a 128k", 80, 8, 24},
    // In Opus: one of hits that fade by 80; one whose hits fade through their second frames so fast that the first
    // samples of each stand far above its energy; one whose hits' octaves fade unevenly along their line; one whose
    // hits' fast fade bends into the codec's floor, and one whose hits' octaves fade unevenly, their median octave
    // less than 10 dB above the frames after; one whose hits' fast fade bends into the codec's floor through their
    // second frames; and one whose hits' fast fade meets the codec's floor within its first blocks, and one whose
    // second frames fade onto it.
    {".opus", "-c:a libopus -b:a 96k", 80, 1, 12},
    {".opus", "-c:a libopus -b:a 96k", 60, 1, 12},
    {".opus", "-c:a libopus -b:a 96k", 120, 1, 12},
    {".opus", "-c:a libopus -b:a 96k", 160, 3, 12},
    {".opus", "-c:a libopus -b:a 96k", 80, 7, 12},
    {".opus", "-c:a libopus -b:a 64k", 160, 3, 12},
    {".opus", "-c:a libopus -b:a 96k", 160, 7, 12},
    {".opus", "-c:a libopus -b:a 64k", 160, 15, 15},
    // In WMA: two whose long window spreads each hit's first samples back over the frame before it and its noise over
    // the frame after, onto which the fade of the faster hits falls; one under whose long window the fade bends in the
    // hits' second frames; one whose hits fade within their frames, one octave far above the rest; and one whose hits
    // strike in the last block of a long frame, their loudest blocks in the next, and one whose hits' second frames a
    // loud master leaves far off their line.
    {".wma", "-c:a wmav2", 100, 2, 12},
    {".wma", "-c:a wmav2", 160, 1, 12},
    {".wma", "-c:a wmav2", 100, 1, 24},
    {".wma", "-c:a wmav2", 160, 4, 12},
    {".wma", "-c:a wmav2", 120, 16, 15},
    {".wma", "-c:a wmav2", 120, 1, 24},
    // In MP3: one whose hits' second frames, which fall on along the line of their fade, stand far above the frames
    // after them; one which switches to short windows around each hit and leaves a few blocks far below its fade; one
    // whose hits strike in their frames' last blocks, the switch to short windows falling in their second frames; one
    // whose switch to short windows leaves a deeper dip after each strike; and one whose hits, struck late in their
    // frames, fade into silence within the two frames after.
    {".mp3", "-c:a libmp3lame -b:a 128k", 160, 2, 12},
    {".mp3", "-c:a libmp3lame -b:a 128k", 80, 1, 12},
    {".mp3", "-c:a libmp3lame -b:a 128k", 140, 1, 12},
    {".mp3", "-c:a libmp3lame -b:a 128k", 80, 7, 12},
    {".mp3", "-c:a libmp3lame -b:a 128k", 160, 6, 12},
    // In Vorbis: one whose hits strike in its shortest frames, which spread their tones over the octaves around, and
    // one whose hits strike in the last samples of one of them and go on in the next; two whose hits strike in its
    // shortest frames and fade on, stepping down, through the longer frames after, the second frame and then the hit's
    // own taken for damage; one whose hits strike in the last block of one of its shortest frames, the next, as short,
    // standing less than 6 dB above it; one whose hits strike in its shortest frames and fade on through a second
    // frame of 576 samples, bending down as the long window after it ends; one whose hits strike in its shortest
    // frames, their fast fade held above its line by the longer windows after; one whose hits strike in the last block
    // of one of its shortest frames; and one whose hits strike in the last block of one of its shortest frames, their
    // fast fade dipping far below its line where the longer windows after change, the next, as short, going on with
    // it.
    {".ogg", "-c:a libvorbis -q:a 4", 140, 5, 24},
    {".ogg", "-c:a libvorbis -q:a 4", 120, 8, 15},
    {".ogg", "-c:a libvorbis", 140, 2, 12},
    {".ogg", "-c:a libvorbis", 140, 7, 12},
    {".ogg", "-c:a libvorbis", 40, 3, 12},
    {".ogg", "-c:a libvorbis -q:a 4", 160, 2, 12},
    {".ogg", "-c:a libvorbis", 160, 6, 12},
    {".ogg", "-c:a libvorbis -q:a 4", 160, 7, 12},
    {".ogg", "-c:a libvorbis", 160, 3, 15},
};

/// And the short hits after silence of a loud master, which fade within their first frame, in AAC.
TEST_P(EveryJob, KeepsEveryShortHitAfterSilenceOfALoudMasterInAac) {
    ExpectEveryShortHitKept(kShortHitsMasters, ".m4a");
}

/// In Opus.
TEST_P(EveryJob, KeepsEveryShortHitAfterSilenceOfALoudMasterInOpus) {
    ExpectEveryShortHitKept(kShortHitsMasters, ".opus");
}

/// In WMA.
TEST_P(EveryJob, KeepsEveryShortHitAfterSilenceOfALoudMasterInWma) {
    ExpectEveryShortHitKept(kShortHitsMasters, ".wma");
}

/// In MP3.
TEST_P(EveryJob, KeepsEveryShortHitAfterSilenceOfALoudMasterInMp3) {
    ExpectEveryShortHitKept(kShortHitsMasters, ".mp3");
}

/// In Vorbis.
TEST_P(EveryJob, KeepsEveryShortHitAfterSilenceOfALoudMasterInVorbis) {
    ExpectEveryShortHitKept(kShortHitsMasters, ".ogg");
}

/// An interrupted download or a preview ends early: every track has the length of what it holds. A download manager
/// that laid the file out to its full size leaves zeros after it, whose length says nothing of the song's.
TEST_P(EveryJob, SeparatesASongCutShortToTheLengthThatItDecodesTo) {
    const fs::path whole = test::WriteLongSong(folder_ / "whole.flac", 60);
    const struct {
        const char* extension;
        const char* options;
        std::size_t twentieths;
        bool laid_out;
    } cases[] = {{".mp3", "-c:a libmp3lame -q:a 2", 1, false},
                 {".ogg", "-c:a libvorbis", 2, true},
                 {".ogg", "-c:a libopus", 2, true},
                 {".m4a", "-c:a aac -movflags +faststart", 2, true}};
    for (const auto& [extension, options, twentieths, laid_out] : cases) {
        const fs::path encoded = fs::path(song_.filename()).replace_extension(extension);
        const std::string command = "ffmpeg -y -v error -nostdin -i '" + whole.string() + "' " + options + " '" +
                                    (folder_ / encoded).string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
        std::string bytes = test::ReadFile(folder_ / encoded);
        const std::size_t written = bytes.size() * twentieths / 20;
        bytes =
            laid_out ? bytes.substr(0, written) + std::string(bytes.size() - written, '\0') : bytes.substr(0, written);
        const fs::path cut = test::WriteFile(folder_ / "cut" / encoded, bytes);
        const double expected = static_cast<double>(test::FramesThatFfmpegDecodes(cut)) * package_.sample_rate /
                                media::Probe(cut).audio.value().format.sample_rate;

        for (const std::string& memory_mb : MemoriesMb()) {
            const test::ScopedEnvironment memory("SONARO_AVAILABLE_RAM_MB", memory_mb);
            Separate(cut);
            for (const std::string& file : package_.files) {
                EXPECT_NEAR(static_cast<double>(test::ReadAudio(output_ / file).size()) / 2, expected, 2048)
                    << file << " with " << memory_mb << " MB, " << options;
            }
        }
    }
}

TEST_P(EveryJob, FailsCleanlyOnABadInput) {
    for (const fs::path& input :
         {folder_ / "missing.mp3", test::WriteFile(folder_ / "empty.wav", ""),
          test::WriteFile(folder_ / "text.flac", "These are not the bytes of a song."),
          test::WriteAudio(folder_ / "no frames.wav", {}), test::WriteNoiseThatDecodesToABlip(folder_ / "noise.mp3"),
          test::WriteOggWithDamagedPages(folder_ / "damaged pages.opus", 60),
          test::WriteWmaHeaderOverNoise(folder_ / "noise.wma")}) {
        json command = Start(test::StarterPackage(package_.name));
        command["input_audio"] = input.string();
        EXPECT_THAT(FailureOf(command), testing::ContainsRegex("^Failed to (probe|decode) input audio")) << input;
    }
}

/// A model file that cannot be loaded has a code of its own, whatever the runtime's words; one that the runtime cannot
/// run, or that loads and does not fit the job, has the common one.
TEST_P(EveryJob, FailsCleanlyOnABadModel) {
    const std::string model = StarterBytes();
    std::string tampered = EncryptedModelContainer::Seal(model, "key");
    tampered[100] ^= 1;
    const struct {
        fs::path location;
        const char* text;
        int code;
    } cases[] = {
        {folder_ / "missing", "does not exist", ipc::kModelUnusableCode},
        {test::WriteFile(folder_ / "no model" / "notes.txt", "x"), "No .onnx or .dat", ipc::kModelUnusableCode},
        {test::WriteFile(folder_ / "cut.onnx", model.substr(0, model.size() / 2)), "Protobuf parsing failed",
         ipc::kModelUnusableCode},
        {test::WriteFile(folder_ / "empty" / "model.onnx", ""), "", ipc::kModelUnusableCode},
        {test::WriteFile(folder_ / "random" / "model.onnx", test::SeededBytes(50'000)), "", ipc::kModelUnusableCode},
        {test::WriteFile(folder_ / "tampered.dat", tampered), "Failed to decrypt", ipc::kModelUnusableCode},
        {test::WriteFile(folder_ / "foreign.dat", EncryptedModelContainer::Seal(model, "other")), "Failed to decrypt",
         ipc::kModelUnusableCode},
        {test::TestModel("unknown_operator"), "NoSuchOperator", ipc::kFailedCode},
        {test::TestModel("future_opset"), "", ipc::kFailedCode},
        {test::TestModel(package_.narrow_model), "Unexpected", ipc::kFailedCode},
        {test::TestModel(package_.name == kNoise.name ? "unit_vocals" : "unit_noise"), "nvalid", ipc::kFailedCode},
    };
    for (const auto& [location, text, code] : cases) {
        const json event = FailingEvent(Start(location));
        EXPECT_THAT(event.value("message", ""), HasSubstr(text)) << location;
        EXPECT_EQ(event.value("code", 0), code) << location << ": " << event.value("message", "");
    }
}

TEST_P(EveryJob, FailsCleanlyWhenItCannotWrite) {
    json command = Start(test::StarterPackage(package_.name));
    {
        const test::FileSizeLimit full_disk(100'000);
        EXPECT_THAT(FailureOf(command), StartsWith("Failed to write "));
    }
    command["output_dir"] = (song_ / "below a file").string();
    EXPECT_THAT(FailureOf(command), StartsWith("Failed to create output directory: "));
}

struct Program {
    std::string name;
    int failed_job_exit_code;
    std::string unsupported_model;
    std::string channel_closed;
};

/// Reads the events up to the first of the inference, so that the job is known to be inferring.
void AwaitInference(WorkerProcess& worker) {
    for (json event = worker.NextEvent(); !event.value("message", "").ends_with("inference in progress.");
         event = worker.NextEvent())
        ASSERT_THAT(event["type"], testing::AnyOf("started", "progress")) << event;
}

class EitherWorker : public WorkerTest, public testing::WithParamInterface<Program> {
protected:
    /// A job that infers for seconds, stopped long before it could end.
    void StartInferringJob() {
        const fs::path song = test::WriteLongSong(folder_ / "long.flac", 300);
        worker_.Send(test::StartCommand("bs", test::TestModel("constant_stems"), song, output_).dump());
        AwaitInference(worker_);
    }

    /// The client kills a worker that takes longer than this to answer "stop", and to end once its pipes close. A
    /// worker's own part ends with its last line, which it writes just before it ends the process: what follows is the
    /// system ending its threads and freeing its memory, which a loaded machine decides, and which the benchmark
    /// times with the rest.
    const std::chrono::milliseconds grace_ = test::Widened(sdk::ClientSettings{}.stop_grace);
    WorkerProcess worker_{GetParam().name};
};

INSTANTIATE_TEST_SUITE_P(, EitherWorker,
                         testing::Values(Program{"quarnel", 0, "Unsupported model: ", "Command channel closed"},
                                         Program{"brisvane", 1,
                                                 "Unsupported DML model: ", "DML command channel closed"}),
                         [](const auto& info) { return info.param.name; });

TEST_P(EitherWorker, StopEndsAnInferringJobWithinTheClientsGrace) {
    StartInferringJob();
    const auto stop_sent = std::chrono::steady_clock::now();
    worker_.Send(R"({"cmd":"stop"})");

    json event = worker_.NextEvent();
    while (event["type"] == "progress")
        event = worker_.NextEvent();
    EXPECT_LT(worker_.LastLineRead() - stop_sent, grace_);
    EXPECT_EQ(event, Event("stopped", 100, "Stop requested. Worker will exit."));
    EXPECT_THAT(worker_.RemainingEvents(), IsEmpty());
    EXPECT_EQ(worker_.ExitCode(), 0);
    EXPECT_THAT(worker_.LogMessages(),
                Contains("Stop command received. requested_session_id=, effective_session_id=7"));
}

TEST_P(EitherWorker, AClosedCommandPipeEndsAnInferringJobWithinTheClientsGrace) {
    StartInferringJob();
    const auto closed = std::chrono::steady_clock::now();
    worker_.CloseCommands();

    for (json event = worker_.NextEvent(); !event.is_null(); event = worker_.NextEvent())
        EXPECT_EQ(event["type"], "progress") << event;
    EXPECT_EQ(worker_.ExitCode(), 0);
    EXPECT_LT(worker_.LastLineRead() - closed, grace_);
    ASSERT_FALSE(worker_.LogMessages().empty());
    EXPECT_THAT(worker_.LogMessages().back(), StartsWith(GetParam().channel_closed));
}

/// A FLAC file that claims no length, as one written through a pipe does.
fs::path WithoutLength(const fs::path& flac) {
    std::string bytes = test::ReadFile(flac);
    // The stream's sample count, 36 bits, ends its information block's first 18 bytes, after "fLaC" and a header.
    bytes[21] = static_cast<char>(bytes[21] & 0xf0);
    std::fill_n(bytes.begin() + 22, 4, '\0');
    return test::WriteFile(flac, bytes);
}

TEST_P(EitherWorker, RefusesAWholeSongTooLongForTheMemoryBeforeOrWhileDecoding) {
    const test::ScopedEnvironment memory("SONARO_AVAILABLE_RAM_MB", "300");
    const auto remove_reverb = [&](const fs::path& song) {
        WorkerProcess worker(GetParam().name);
        worker.Send(test::StartCommand("uvr_dereverb", test::StarterPackage(kReverb.name), song, output_).dump());
        std::vector<json> events = worker.RemainingEvents();
        return std::pair{events, worker.ExitCode()};
    };

    const fs::path long_song = test::WriteLongSong(folder_ / "60.flac", 60);
    for (const auto& [song, text] :
         {std::pair{long_song, "The recording is too long for the available memory: its 60 s need about "},
          {WithoutLength(test::WriteLongSong(folder_ / "60 without length.flac", 60)),
           "The recording is too long for the available memory: more than 26 s need more than the 165 MiB that can "
           "be used."}}) {
        const auto [refused, refused_exit_code] = remove_reverb(song);
        ASSERT_FALSE(refused.empty()) << song;
        EXPECT_EQ(refused.back()["progress"], 3);
        EXPECT_EQ(refused.back()["type"], "error");
        EXPECT_THAT(refused.back().value("message", ""), StartsWith(text));
        EXPECT_EQ(std::ranges::count_if(refused, [](const json& event) { return event["type"] != "progress"; }), 2);
        EXPECT_EQ(refused_exit_code, GetParam().failed_job_exit_code);
        EXPECT_FALSE(fs::exists(output_));
    }

    const auto [short_song, exit_code] =
        remove_reverb(WithoutLength(test::WriteLongSong(folder_ / "10 without length.flac", 10)));
    EXPECT_EQ(short_song.back(), Event("completed", 100, "Audio splitting completed."));
    EXPECT_EQ(exit_code, 0);
}

TEST_P(EitherWorker, TakesOneStartEvenWhenThatFailed) {
    worker_.Send(Start("kazoo", folder_).dump());
    worker_.Send(Start("mel", test::TestModel("unit_vocals")).dump());
    worker_.Send(R"({"cmd":"exit"})");

    EXPECT_THAT(worker_.RemainingEvents(),
                ElementsAre(Event("error", 0, GetParam().unsupported_model + "kazoo"),
                            Event("error", 0, "Worker only supports one start per process.")));
    EXPECT_EQ(worker_.LogMessages().back(), "Worker main exiting normally.");
    EXPECT_EQ(worker_.ExitCode(), 0);
}

TEST_P(EitherWorker, RefusesAStartWithoutARequiredText) {
    for (const char* member : {"session_id", "model", "input_audio", "output_dir", "model_dir_or_xml"}) {
        json command = Start("mel", test::TestModel("unit_vocals"));
        command[member] = 5;
        WorkerProcess worker(GetParam().name);
        worker.Send(command.dump());
        EXPECT_EQ(worker.NextEvent()["message"], "Invalid start command.") << member;
    }
}

TEST_P(EitherWorker, RefusesAStartWhosePathIsRelativeOrCutByANul) {
    const fs::path model = test::TestModel("unit_vocals");
    const std::string nul(1, '\0');
    const std::tuple<std::string, std::string, const char*> cases[] = {
        {"output_dir", "out put", "is not an absolute path."},
        {"output_dir", "", "is not an absolute path."},
        {"output_dir", output_.string() + nul + "/elsewhere", "holds a NUL character."},
        {"input_audio", song_.string() + nul + ".txt", "holds a NUL character."},
        {"model_dir_or_xml", model.filename().string(), "is not an absolute path."},
        {"model_dir_or_xml", model.string() + nul + "x", "holds a NUL character."},
    };
    for (const auto& [member, path, reason] : cases) {
        SCOPED_TRACE(member + " " + reason);
        json command = Start("mel", model);
        command[member] = path;
        WorkerProcess worker(GetParam().name);
        worker.Send(command.dump());
        EXPECT_EQ(worker.NextEvent(), Event("error", 0, "Invalid start command: " + member + " " + reason));
        worker.CloseCommands();
        EXPECT_THAT(worker.RemainingEvents(), IsEmpty());
        EXPECT_EQ(worker.ExitCode(), 0);
    }
    EXPECT_FALSE(fs::exists("out put"));
    EXPECT_FALSE(fs::exists(output_));
}

TEST_P(EitherWorker, QuotesOnlyTheBeginningOfAHugeLineOrCommandName) {
    const std::string huge(8192, 'x'); // Small enough for the pipes to hold the whole echo of an unshortened log.
    worker_.Send(huge);
    worker_.Send(json{{"cmd", huge}}.dump());
    worker_.Send(R"({"cmd":"exit"})");
    const auto shortened = [](const std::string& text) { return text.size() < 1100; };
    for (const json& event : worker_.RemainingEvents())
        EXPECT_TRUE(shortened(event.value("message", ""))) << event.dump().substr(0, 80);
    EXPECT_TRUE(std::ranges::all_of(worker_.LogMessages(), shortened));
    const auto quotes = std::ranges::count_if(worker_.LogMessages(), [&](const std::string& message) {
        return message.ends_with(huge.substr(0, 1000) + huge.substr(0, 24) + "... (8192 bytes)");
    });
    EXPECT_EQ(quotes, 2);
}

TEST_P(EitherWorker, HasItsOwnExitCodeForAFailedJob) {
    worker_.Send(Start("mel", test::TestModel("nan_vocals")).dump());

    EXPECT_EQ(worker_.RemainingEvents().back(), Event("error", 5, "The model's output holds a NaN or an infinity."));
    EXPECT_EQ(worker_.ExitCode(), GetParam().failed_job_exit_code);
}

TEST_P(EitherWorker, SendsNoLogLinesWhenToldNotTo) {
    WorkerProcess quiet(GetParam().name, {"--zqm-log-callback=FALSE"});
    quiet.Send(R"({"cmd":"stop"})");

    EXPECT_EQ(quiet.RemainingEvents().at(0)["session_id"], "unknown");
    EXPECT_THAT(quiet.LogMessages(), IsEmpty());
}

TEST_F(WorkerTest, QuarnelLogsBadCommandsAndBrisvaneAnswersThem) {
    WorkerProcess quarnel("quarnel");
    WorkerProcess brisvane("brisvane");
    for (const char* line : {"\xff{", "[1]", R"({"cmd":1})", R"({"cmd":"dance"})", R"({"cmd":"exit"})"}) {
        quarnel.Send(line);
        brisvane.Send(line);
    }

    EXPECT_THAT(quarnel.RemainingEvents(), IsEmpty());
    EXPECT_THAT(quarnel.LogMessages(),
                testing::IsSupersetOf({"IPC command received: [1]", "Ignored malformed JSON command.",
                                       "Unknown command ignored. cmd=dance"}));
    const auto error = [](const char* text) { return Event("error", 0, text, ""); };
    EXPECT_THAT(brisvane.RemainingEvents(),
                ElementsAre(error("Ignored malformed JSON command."), error("Ignored malformed JSON command."),
                            error("Ignored command without string 'cmd' field."), error("Unknown command: dance")));
}

TEST_F(WorkerTest, BrisvaneAnswersBadLinesDuringAJobWithoutEndingItsSession) {
    WorkerProcess brisvane("brisvane");
    brisvane.Send(test::StartCommand("mel", test::TestModel("unit_vocals"),
                                     test::WriteLongSong(folder_ / "long.flac", 120), output_)
                      .dump());
    AwaitInference(brisvane);
    for (const char* line : {"garbage", R"({"cmd":"dance"})", R"({"cmd":true})", R"({"cmd":"start"})"})
        brisvane.Send(line);

    std::vector<json> answers;
    std::vector<json> finals;
    for (const json& event : brisvane.RemainingEvents()) {
        if (event["session_id"] != "7")
            answers.push_back(event);
        else if (event["type"] != "progress")
            finals.push_back(event);
    }
    const auto error = [](const char* text) { return Event("error", 0, text, ""); };
    EXPECT_THAT(answers, ElementsAre(error("Ignored malformed JSON command."), error("Unknown command: dance"),
                                     error("Ignored command without string 'cmd' field."),
                                     error("Worker only supports one start per process.")));
    EXPECT_THAT(finals, ElementsAre(Event("completed", 100, "Audio splitting completed.")));
    EXPECT_EQ(brisvane.ExitCode(), 0);
}

TEST_F(WorkerTest, OnlyQuarnelGoesOnWhenNoSegmentFitsTheMemory) {
    const test::ScopedEnvironment memory("SONARO_AVAILABLE_RAM_MB", "500");
    WorkerProcess quarnel("quarnel");
    WorkerProcess brisvane("brisvane");
    quarnel.Send(Start("mel", test::TestModel("unit_vocals")).dump());
    brisvane.Send(Start("mel", test::TestModel("unit_vocals")).dump());

    EXPECT_EQ(quarnel.RemainingEvents().back()["type"], "completed");
    EXPECT_THAT(quarnel.LogMessages(), Contains(HasSubstr("core=30 s")));
    EXPECT_THAT(brisvane.RemainingEvents().back().value("message", ""),
                StartsWith("DML memory plan failed for model=lead-backing-vocals"));
}

} // namespace
} // namespace zqm
