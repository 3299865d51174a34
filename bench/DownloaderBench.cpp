/*
 * Two benchmarks talk to a server that runs inside this process. The first fetches a package
 * through curl and then through DownloadTask, puts the ratio of their times into a counter, and
 * reports an error if either copy differs from the package. The second times small JSON requests
 * and, separately, the same number of peer look-ups, so that the cost of one can be read as a
 * share of the other.
 */
#include "bench/Measure.h"
#include "models/downloader/DownloadTask.h"
#include "platform/LoopbackPeer.h"
#include "services/Server.h"
#include "support/Files.h"
#include "support/PrivateHome.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sys/resource.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace curl_downloader;

constexpr int kPackageMib = 256;
// 16 << 20 is 16 MiB, so one connection at this rate needs 256 / 16 = 16 seconds for the package,
// while four would need about 4.
constexpr std::uint64_t kBytesPerSecondAndConnection = 16 << 20;

// Goes one MiB at a time, each with its own seed from 1 to 256, so that the whole package is never
// held in memory, whose peak is reported later. The stream closes on return, before the server
// reads the file.
fs::path WritePackage(const fs::path& file) {
    std::ofstream stream(file, std::ios::binary);
    for (unsigned mib = 0; mib < kPackageMib; ++mib)
        stream << test::SeededBytes(1 << 20, mib + 1);
    return file;
}

/// The peak memory is that of this whole process, so it includes the server's.
void ThrottledPackage(benchmark::State& state) {
    const test::PrivateHome home; // Also the working folder.
    const fs::path package = WritePackage(fs::absolute("package"));
    services::Server server;
    server.Get("/package", [&](const services::Request&) { return services::Reply::File(package); });
    server.Script("/package", {.bytes_per_second = kBytesPerSecondAndConnection});
    const std::string url = server.Url("/package");

    // The result is not looked at here: if curl fails, the cmp below fails too.
    const double curl_seconds = SecondsOf([&] { Succeeds("curl --silent --output by_curl " + url); });
    DownloadTask task(BuildDownloadOptions(url, "by_us", false));
    for ([[maybe_unused]] auto iteration : state) {
        state.counters["times_faster_than_curl"] = curl_seconds / SecondsOf([&] {
                                                       task.Start();
                                                       task.Join();
                                                   });
    }
    if (!Succeeds("cmp package by_curl && cmp package by_us"))
        return state.SkipWithError("A download differs from the package.");

    // Linux gives ru_maxrss in KiB, so dividing by 1024 yields MiB.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_mib"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.counters["connections"] = static_cast<double>(task.Snapshot().total_segments);
}

// One iteration, because the task is built once outside the loop and its file is compared only
// after it.
BENCHMARK(ThrottledPackage)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// The services look up who made each connection before they answer it: that look-up's share of a small request.
void SmallRequest(benchmark::State& state) {
    constexpr int kRequests = 500;
    services::Server server;
    server.Get("/json", [](const services::Request&) { return services::Reply::Json("{}"); });
    httplib::Client client(server.Url());
    for ([[maybe_unused]] auto iteration : state) {
        const double request_seconds = SecondsOf([&] {
            for (int request = 0; request < kRequests; ++request)
                benchmark::DoNotOptimize(client.Get("/json"));
        });
        const double lookup_seconds = SecondsOf([&] {
            for (int lookup = 0; lookup < kRequests; ++lookup)
                benchmark::DoNotOptimize(platform::LoopbackPeerUser("127.0.0.1", server.Port(), server.Port()));
        });
        state.counters["request_us"] = request_seconds / kRequests * 1e6;
        // Both loops ran kRequests times, so the counts cancel out: 0.01 s of look-ups against 0.1
        // s of requests gives 0.1.
        state.counters["lookup_share_of_request"] = lookup_seconds / request_seconds;
    }
}

BENCHMARK(SmallRequest)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
