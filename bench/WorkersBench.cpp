// Six stems and four mixes under a constant mask, so that all the time and memory is the worker's own.

#include "bench/Measure.h"
#include "support/Files.h"
#include "support/PrivateHome.h"
#include "worker/WorkerProcess.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>

namespace {

namespace fs = std::filesystem;
using test::WorkerProcess;

constexpr const char* kMemoryForAnySong = "200000";
constexpr const char* kMemoryForThreeMinutes = "16000";

void EnterEmptyFolder() {
    static const test::PrivateHome home;
    static const fs::path folder = test::NewFolder();
    fs::remove_all(folder);
    fs::create_directory(folder);
    fs::current_path(folder);
}

bool WriteSong(std::int64_t minutes) {
    return Succeeds("ffmpeg -v error -nostdin -f lavfi -i anoisesrc=d=60:c=pink:r=44100 -ac 2 -b:a 192k minute.mp3 && "
                    "ffmpeg -v error -nostdin -stream_loop " +
                    std::to_string(minutes - 1) + " -i minute.mp3 -c copy song.mp3");
}

bool WriteTenWavs() {
    std::string command = "mkdir baseline && ffmpeg -v error -nostdin -i song.mp3";
    for (int file = 0; file < 10; ++file)
        command += " -c:a pcm_f32le baseline/" + std::to_string(file) + ".wav";
    return Succeeds(command);
}

void StartJob(WorkerProcess& worker) {
    nlohmann::json command = test::StartCommand("stem-splitter", test::TestModel("constant_stems"),
                                                fs::absolute("song.mp3"), fs::absolute("results"));
    command["sw6_mix_mode"] = "stems_and_mix4";
    worker.Send(command.dump());
}

/// Waits for the worker's end.
double PeakMibOf(const WorkerProcess& worker) {
    rusage usage{};
    wait4(static_cast<pid_t>(worker.Id()), nullptr, 0, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Stems(benchmark::State& state, const char* available_ram_mb) {
    EnterEmptyFolder();
    const test::ScopedEnvironment memory("SONARO_AVAILABLE_RAM_MB", available_ram_mb);
    bool prepared = WriteSong(state.range(0));
    const double ffmpeg_seconds = SecondsOf([&] { prepared = prepared && WriteTenWavs(); });
    if (!prepared)
        return state.SkipWithError("ffmpeg failed.");
    fs::remove_all("baseline");

    for ([[maybe_unused]] auto iteration : state) {
        const double seconds = SecondsOf([&] {
            WorkerProcess worker("quarnel");
            StartJob(worker);
            worker.RemainingEvents();
            state.counters["peak_mib"] = PeakMibOf(worker);
        });
        state.counters["times_ffmpeg"] = seconds / ffmpeg_seconds;
    }
    if (test::NamesIn("results").size() != 10)
        state.SkipWithError("The worker did not write ten files.");
}

/// From "stop" to the end of the process, at the worst of several stages.
void Stop(benchmark::State& state, const char* available_ram_mb) {
    EnterEmptyFolder();
    const test::ScopedEnvironment memory("SONARO_AVAILABLE_RAM_MB", available_ram_mb);
    if (!WriteSong(state.range(0)))
        return state.SkipWithError("ffmpeg failed.");

    double worst_seconds = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (const int stage : {3, 5, 40, 69, 96}) {
            WorkerProcess worker("quarnel");
            StartJob(worker);
            while (worker.NextEvent().at("progress") < stage) {
            }
            worker.Send(R"({"cmd":"stop"})");
            worst_seconds = std::max(worst_seconds, SecondsOf([&] { worker.ExitCode(); }));
            fs::remove_all("results");
        }
    }
    state.counters["worst_stop_ms"] = 1000 * worst_seconds;
}

void Once(benchmark::internal::Benchmark* run) {
    run->ArgName("minutes")->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
}

BENCHMARK_CAPTURE(Stems, whole_song, kMemoryForAnySong)->Apply(Once)->Arg(4)->Arg(30);
BENCHMARK_CAPTURE(Stems, segmented, kMemoryForThreeMinutes)->Apply(Once)->Arg(4)->Arg(30);
BENCHMARK_CAPTURE(Stop, whole_song, kMemoryForAnySong)->Apply(Once)->Arg(4);
BENCHMARK_CAPTURE(Stop, segmented, kMemoryForThreeMinutes)->Apply(Once)->Arg(4);

} // namespace
