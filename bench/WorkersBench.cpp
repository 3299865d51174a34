// Six stems and four mixes under a constant mask, so that all the time and memory is the worker's own; and the peak of
// the reverb remover, which holds the whole song, against the estimate by which it refuses a song.

#include "bench/Measure.h"
#include "support/Files.h"
#include "support/PrivateHome.h"
#include "worker/WorkerProcess.h"
#include "worker_dml/ReverbRemover.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <optional>

namespace {

namespace fs = std::filesystem;
using test::WorkerProcess;

// The whole_song and segmented cases below differ only in which of these two values the worker
// finds in its environment.
constexpr const char* kMemoryForAnySong = "200000";
constexpr const char* kMemoryForThreeMinutes = "16000";

// Home and folder are made once per process, but the folder is emptied on every call. Since that
// deletes what may still be the working folder, it has to be entered again each time; the relative
// names below depend on it.
void EnterEmptyFolder() {
    static const test::PrivateHome home;
    static const fs::path folder = test::NewFolder();
    fs::remove_all(folder);
    fs::create_directory(folder);
    fs::current_path(folder);
}

// Encodes one minute and then repeats it without encoding again, so a long song costs little. For
// 4 minutes, -stream_loop 3 adds three rounds to the first. The minutes must be at least 1, as 0
// would give -1, which ffmpeg takes as endless. The folder must be empty: with -nostdin, ffmpeg
// does not overwrite a file.
bool WriteSong(std::int64_t minutes) {
    return Succeeds("ffmpeg -v error -nostdin -f lavfi -i anoisesrc=d=60:c=pink:r=44100 -ac 2 -b:a 192k minute.mp3 && "
                    "ffmpeg -v error -nostdin -stream_loop " +
                    std::to_string(minutes - 1) + " -i minute.mp3 -c copy song.mp3");
}

// One ffmpeg run decodes the song once and writes it ten times, as many files as the worker's six
// stems and four mixes.
bool WriteTenWavs() {
    std::string command = "mkdir baseline && ffmpeg -v error -nostdin -i song.mp3";
    for (int file = 0; file < 10; ++file)
        command += " -c:a pcm_f32le baseline/" + std::to_string(file) + ".wav";
    return Succeeds(command);
}

// The paths are absolute, so they hold whatever the worker's working folder is.
void StartJob(WorkerProcess& worker) {
    nlohmann::json command = test::StartCommand("stem-splitter", test::TestModel("constant_stems"),
                                                fs::absolute("song.mp3"), fs::absolute("results"));
    command["sw6_mix_mode"] = "stems_and_mix4";
    worker.Send(command.dump());
}

/// Waits for the worker's end.
double PeakMibOf(const WorkerProcess& worker) {
    // wait4 gives the usage of this one child, whereas getrusage with RUSAGE_CHILDREN would give
    // the largest of all children so far. It also reaps the child, so nothing may have waited for
    // it before. The peak comes in KiB.
    rusage usage{};
    wait4(static_cast<pid_t>(worker.Id()), nullptr, 0, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Stems(benchmark::State& state, const char* available_ram_mb) {
    EnterEmptyFolder();
    const test::ScopedEnvironment memory("SONARO_AVAILABLE_RAM_MB", available_ram_mb);
    bool prepared = WriteSong(state.range(0));
    // The check inside skips the baseline when there is no song, and one flag then stands for both
    // steps.
    const double ffmpeg_seconds = SecondsOf([&] { prepared = prepared && WriteTenWavs(); });
    if (!prepared)
        return state.SkipWithError("ffmpeg failed.");
    // Frees the disk before the worker writes as much again: 30 minutes at 44100 Hz, two channels
    // and 4 bytes are about 635 MB a file, or 6.35 GB for ten.
    fs::remove_all("baseline");

    for ([[maybe_unused]] auto iteration : state) {
        // Covers the worker's whole life, from its start to its exit, because PeakMibOf returns
        // only once the process has ended.
        const double seconds = SecondsOf([&] {
            WorkerProcess worker("quarnel");
            StartJob(worker);
            worker.RemainingEvents();
            state.counters["peak_mib"] = PeakMibOf(worker);
        });
        state.counters["times_ffmpeg"] = seconds / ffmpeg_seconds;
    }
    // Six stems and four mixes make ten.
    if (test::NamesIn("results").size() != 10)
        state.SkipWithError("The worker did not write ten files.");
}

/// From "stop" to the end of the process, at each of several stages and at the worst of them.
void Stop(benchmark::State& state, const char* available_ram_mb) {
    EnterEmptyFolder();
    const test::ScopedEnvironment memory("SONARO_AVAILABLE_RAM_MB", available_ram_mb);
    if (!WriteSong(state.range(0)))
        return state.SkipWithError("ffmpeg failed.");

    double worst_seconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // Every stage gets a new worker, as the one before has been stopped.
        for (const int stage : {3, 5, 40, 69, 96}) {
            WorkerProcess worker("quarnel");
            StartJob(worker);
            // Progress may jump past a stage, so the first event at or above it ends the wait:
            // with 38 followed by 42, stage 40 is stopped at 42.
            while (worker.NextEvent().at("progress") < stage) {
            }
            worker.Send(R"({"cmd":"stop"})");
            // ExitCode is timed for its wait; the code itself is not looked at.
            const double seconds = SecondsOf([&] { worker.ExitCode(); });
            state.counters["stop_ms_at_" + std::to_string(stage)] = 1000 * seconds;
            worst_seconds = std::max(worst_seconds, seconds);
            // The next stage starts without the files that this worker left behind.
            fs::remove_all("results");
        }
    }
    state.counters["worst_stop_ms"] = 1000 * worst_seconds;
}

/// The reverb remover's peak for a whole song; nothing when it did not complete.
std::optional<double> ReverbRemoverPeakMib(int minutes) {
    EnterEmptyFolder();
    if (!WriteSong(minutes))
        return std::nullopt;
    WorkerProcess worker("brisvane");
    worker.Send(test::StartCommand("reverb_remover", test::StarterPackage("reverb-remover"), fs::absolute("song.mp3"),
                                   fs::absolute("results"))
                    .dump());
    // The last event decides: any other type there means that the song was not finished. The peak
    // is taken in either case, which also waits for the process.
    const bool completed = worker.RemainingEvents().back().at("type") == "completed";
    const double peak_mib = PeakMibOf(worker);
    return completed ? std::optional(peak_mib) : std::nullopt;
}

/// Peaks at two lengths, the line through them, and the larger ratio of a peak to the estimate (at most 1).
void ReverbRemoverPeak(benchmark::State& state) {
    // So much memory is announced that the estimate is no reason to refuse either song.
    const test::ScopedEnvironment memory("SONARO_AVAILABLE_RAM_MB", kMemoryForAnySong);
    constexpr std::array kMinutes{1, 5};
    std::array<double, kMinutes.size()> peak_mib{};
    for ([[maybe_unused]] auto iteration : state) {
        for (std::size_t song = 0; song < kMinutes.size(); ++song) {
            const std::optional<double> peak = ReverbRemoverPeakMib(kMinutes.at(song));
            if (!peak)
                return state.SkipWithError("The reverb remover did not complete.");
            peak_mib.at(song) = *peak;
            state.counters["peak_mib_" + std::to_string(kMinutes.at(song)) + "min"] = *peak;
        }
    }
    // The estimate takes seconds, hence the factor of 60.
    const auto estimate_mib = [](int minutes) { return zqm::dml::kReverbRemoverAppetite.EstimateMib(60.0 * minutes); };
    state.counters["peak_over_estimate"] =
        std::max(peak_mib[0] / estimate_mib(kMinutes[0]), peak_mib[1] / estimate_mib(kMinutes[1]));
    // The slope between the two lengths, which lie 240 seconds apart. Peaks of 1000 and 3400 MiB
    // would give 2400 / 240 = 10 MiB per second, and 1000 - 10 * 60 = 400 MiB that do not depend
    // on the length.
    const double mib_per_second = (peak_mib[1] - peak_mib[0]) / (60.0 * (kMinutes[1] - kMinutes[0]));
    state.counters["mib_per_second"] = mib_per_second;
    state.counters["fixed_mib"] = peak_mib[0] - mib_per_second * 60.0 * kMinutes[0];
}

// One iteration, since a single one already runs whole jobs, and real time, since the worker is a
// process of its own.
void Once(benchmark::internal::Benchmark* run) {
    run->ArgName("minutes")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
}

BENCHMARK_CAPTURE(Stems, whole_song, kMemoryForAnySong)->Apply(Once)->Arg(4)->Arg(30);
BENCHMARK_CAPTURE(Stems, segmented, kMemoryForThreeMinutes)->Apply(Once)->Arg(4)->Arg(30);
BENCHMARK_CAPTURE(Stop, whole_song, kMemoryForAnySong)->Apply(Once)->Arg(4);
BENCHMARK_CAPTURE(Stop, segmented, kMemoryForThreeMinutes)->Apply(Once)->Arg(4);
BENCHMARK(ReverbRemoverPeak)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
