#include "app/HttpClient.h"
#include "bench/Measure.h"
#include "services/Server.h"
#include "support/Files.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <httplib.h>

namespace {

constexpr int kRequests = 200;

/// Every web call of the program against a plain client of the same server, which bounds nothing: a small JSON reply
/// and one of 900 KB, just within the limit of what is held.
void Reply(benchmark::State& state) {
    int argc = 0;
    const QCoreApplication application(argc, nullptr);
    const std::string body = state.range(0) == 0 ? std::string("{}") : test::SeededBytes(900'000);
    services::Server server;
    server.Get("/reply", [&](const services::Request&) { return services::Reply::Json(body); });
    const QUrl url(QString::fromStdString(server.Url("/reply")));
    httplib::Client plain(server.Url());

    for ([[maybe_unused]] auto iteration : state) {
        const double plain_seconds = SecondsOf([&] {
            for (int request = 0; request < kRequests; ++request)
                benchmark::DoNotOptimize(plain.Get("/reply"));
        });
        bool whole = true;
        const double our_seconds = SecondsOf([&] {
            for (int request = 0; request < kRequests; ++request)
                whole = HttpClient::sendAndWait({.url = url}).body.size() == static_cast<int>(body.size()) && whole;
        });
        if (!whole)
            return state.SkipWithError("A reply did not arrive whole.");
        state.counters["request_us"] = our_seconds / kRequests * 1e6;
        state.counters["times_the_plain_client"] = our_seconds / plain_seconds;
    }
}

BENCHMARK(Reply)->ArgName("large")->Arg(0)->Arg(1)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
