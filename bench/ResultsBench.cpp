// Exports and waveforms of float WAV stems, as the workers write them, against ffmpeg on the same files.

#include "bench/Measure.h"
#include "media/Decoder.h"
#include "media/Probe.h"
#include "platform/DraftFile.h"
#include "platform/Folders.h"
#include "platform/HeldFolder.h"
#include "results/WaveformPeakCache.h"
#include "results/export/Transcoder.h"
#include "support/Files.h"
#include "support/PrivateHome.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <array>
#include <cmath>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

constexpr int kStems = 6;
const AudioExportOptions kOptions{.sampleRate = 44100};

bool Ffmpeg(const std::string& arguments) {
    return Succeeds("ffmpeg -v error -nostdin -y " + arguments);
}

/// Enters a folder that holds only "0.wav" to "5.wav".
bool WriteStems(std::int64_t minutes) {
    static const test::PrivateHome home;
    static const fs::path folder = test::NewFolder();
    fs::remove_all(folder);
    fs::create_directory(folder);
    fs::current_path(folder);
    if (!Ffmpeg("-f lavfi -i anoisesrc=c=pink:r=44100:a=0.3:d=" + std::to_string(60 * minutes) +
                " -ac 2 -c:a pcm_f32le 0.wav"))
        return false;
    for (int stem = 1; stem < kStems; ++stem)
        fs::create_hard_link("0.wav", std::to_string(stem) + ".wav");
    return true;
}

double StatusMib(const std::string& field) {
    const std::string status = test::ReadFile("/proc/self/status");
    return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

/// Takes turns with the baseline and compares the best runs, which the machine's other work disturbs least.
void Compare(
    benchmark::State& state, const std::string& ffmpeg_arguments, const std::function<bool()>& work,
    const std::function<bool()>& prepare = [] { return true; }) {
    bool succeeded = WriteStems(state.range(0)) && prepare();
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // Resets the peak of resident memory.
    const double mib_before = StatusMib("VmRSS:");

    double ours = HUGE_VAL;
    double baseline = HUGE_VAL;
    for ([[maybe_unused]] auto iteration : state) {
        baseline = std::min(baseline, SecondsOf([&] { succeeded = succeeded && Ffmpeg(ffmpeg_arguments); }));
        fs::remove_all("out");
        fs::create_directory("out");
        const double seconds = SecondsOf([&] { succeeded = succeeded && work(); });
        state.SetIterationTime(seconds);
        ours = std::min(ours, seconds);
    }
    if (!succeeded)
        return state.SkipWithError("A run failed.");
    state.counters["times_ffmpeg"] = ours / baseline;
    state.counters["added_mib"] = StatusMib("VmHWM:") - mib_before;
}

void Mp3Export(benchmark::State& state) {
    Compare(state, "-i 0.wav -b:a 320k baseline.mp3",
            [] { return transcodeAudioFile("0.wav", "out/track.mp3", kOptions, nullptr); });
}

void SixStemMix(benchmark::State& state) {
    QList<MixInput> inputs;
    std::string arguments;
    for (int stem = 0; stem < kStems; ++stem) {
        inputs.append({QString::number(stem) + ".wav", 0.5});
        arguments += "-i " + std::to_string(stem) + ".wav ";
    }
    Compare(state, arguments + "-filter_complex amix=inputs=6:normalize=0,volume=0.5 baseline.wav",
            [&] { return mixAudioFiles(inputs, "out/mix.wav", kOptions, nullptr); });
}

void Waveform(benchmark::State& state) {
    WaveformPeaks peaks;
    Compare(state, "-i 0.wav -f null -",
            [&] { return buildWaveformPeaks("0.wav", kWaveformBuckets, peaks.minPeaks, peaks.maxPeaks); });
}

/// The noise remover's track, made at 48 kHz, exported at its song's rate. With 1 as its argument the export takes
/// the song's length, which the track and the song's rate tell.
void ResampledExport(benchmark::State& state) {
    const bool songsLength = state.range(1) == 1;
    Compare(
        state, "-i track.wav -ar 44100 -c:a pcm_s16le baseline.wav",
        [songsLength] {
            AudioExportOptions options = kOptions;
            if (songsLength)
                options.frames = songFramesSoon("track.wav", "song.mp3", options.sampleRate);
            return transcodeAudioFile("track.wav", "out/track.wav", options, nullptr) &&
                   (!songsLength || options.frames.get() > 0);
        },
        [] { return Ffmpeg("-i 0.wav -b:a 192k song.mp3") && Ffmpeg("-i 0.wav -ar 48000 -c:a pcm_f32le track.wav"); });
}

/// Every frame of a lossy codec is looked at for a burst that only damage gives.
void Mp3Decode(benchmark::State& state) {
    Compare(
        state, "-i song.mp3 -f null -",
        [] {
            media::Decoder decoder("song.mp3");
            std::vector<float> block(2 * 4096);
            while (decoder.Read(block) > 0) {
            }
            return decoder.SilencedFrames() == 0;
        },
        [] { return Ffmpeg("-i 0.wav -b:a 192k song.mp3"); });
}

/// A float WAV, as the workers write their tracks, read through the decoder; lossless frames are not judged for damage.
void WavDecode(benchmark::State& state) {
    Compare(state, "-i 0.wav -f null -", [] {
        media::Decoder decoder("0.wav");
        std::vector<float> block(2 * 4096);
        while (decoder.Read(block) > 0) {
        }
        return true;
    });
}

/// Adding a song probes it. Where its length is estimated from the bit rate, as of an MP3 without a header of its
/// length, the probe looks into the file's end for the zeros that a stopped download leaves.
void SongProbe(benchmark::State& state) {
    Compare(
        state, "-i song.mp3 -t 0 -f null -", [] { return media::Probe("song.mp3").duration_seconds > 0; },
        [] { return Ffmpeg("-i 0.wav -b:a 192k -write_xing 0 song.mp3"); });
}

void CachedWaveform(benchmark::State& state) {
    int argc = 0;
    const QCoreApplication application(argc, nullptr);
    if (!WriteStems(4))
        return state.SkipWithError("ffmpeg failed.");
    const auto lookUp = [] { return WaveformPeakCache::instance().entry(WaveformPeakCache::keyOf("0.wav")); };
    const auto shown = lookUp();
    QEventLoop loop;
    QObject::connect(shown.get(), &WaveformPeakEntry::finished, &loop, &QEventLoop::quit);
    loop.exec();

    for ([[maybe_unused]] auto iteration : state) {
        if (lookUp()->state != WaveformPeakEntry::Ready)
            state.SkipWithError("The peaks were not cached.");
    }
}

/// What an export does to its song's folder before it writes: opening it and sweeping it, as it did before it checked
/// whose folder it is, and with that check. Where the folder's group may write it (`writers` 1), the check reads the
/// lists of groups and users: its dearest case. Where everybody may (2), as on a FAT drive, it walks up from the folder
/// until one lets nobody else in: here three folders that show every right, below the benchmark's private folder.
void SongFolder(benchmark::State& state) {
    static const test::PrivateHome home;
    using enum fs::perms;
    const fs::path drive = test::NewFolder("drive");
    const fs::path folder = state.range(0) == 2 ? drive / "Music/song" : drive;
    fs::create_directories(drive / "Music/song");
    for (const fs::path& open : {drive, drive / "Music", folder})
        fs::permissions(open,
                        std::array{owner_all | group_read | group_exec, owner_all | group_all, all}[state.range(0)]);
    const auto open = [&](bool checked) {
        const platform::HeldFolder held(folder);
        if (checked && !platform::IsUsersOwnFolder(held))
            return false;
        platform::RemoveAbandonedDrafts(held);
        return true;
    };
    constexpr int kOpenings = 100;
    double ours = HUGE_VAL;
    double baseline = HUGE_VAL;
    bool succeeded = true;
    for ([[maybe_unused]] auto iteration : state) {
        baseline = std::min(baseline, SecondsOf([&] {
                                for (int opening = 0; opening < kOpenings; ++opening)
                                    succeeded = open(false) && succeeded;
                            }));
        const double seconds = SecondsOf([&] {
            for (int opening = 0; opening < kOpenings; ++opening)
                succeeded = open(true) && succeeded;
        });
        state.SetIterationTime(seconds / kOpenings);
        ours = std::min(ours, seconds);
    }
    if (!succeeded)
        return state.SkipWithError("The folder was refused.");
    state.counters["times_unchecked"] = ours / baseline;
    state.counters["check_us"] = (ours - baseline) / kOpenings * 1e6;
}

void ShortAndLong(benchmark::internal::Benchmark* run) {
    run->ArgName("minutes")->Arg(4)->Arg(16)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(Mp3Export)->Apply(ShortAndLong);
BENCHMARK(SixStemMix)->Apply(ShortAndLong);
BENCHMARK(Waveform)->Apply(ShortAndLong);
BENCHMARK(Mp3Decode)->Apply(ShortAndLong);
BENCHMARK(WavDecode)->Apply(ShortAndLong);
BENCHMARK(SongProbe)->ArgName("minutes")->Arg(4)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ResampledExport)
    ->ArgNames({"minutes", "songs_length"})
    ->ArgsProduct({{4, 16}, {0, 1}})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(CachedWaveform)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(SongFolder)
    ->ArgName("writers")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
