// How soon the main window shows, against a bare Qt window, and what the program costs while it has nothing to do.

#include "app/Database.h"
#include "app/Edition.h"
#include "app/StoragePath.h"
#include "bench/Measure.h"
#include "e2e/VirtualDesktop.h"
#include "mainwindow/AudioInfo.h"
#include "mainwindow/TaskRecords.h"
#include "platform/Folders.h"
#include "support/Files.h"
#include "support/PrivateHome.h"
#include "support/Processes.h"
#include "support/TestServices.h"
#include "tasks/ModelType.h"
#include "tasks/SonaroDatabase.h"
#include "tasks/SongListCheck.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>

namespace {

using namespace std::chrono_literals;

/// One for all benchmarks, because the settings database is opened once in a process.
class Machine {
public:
    // Replaces the whole song list with this many finished-looking tasks; 0 leaves it empty. The
    // machine is set up at the first call and shared by all later ones.
    static void holdSongs(int count) {
        static const Machine machine;
        SonaroDatabase* database = SonaroDatabase::instance();
        database->clearAllRecords();
        const std::filesystem::path folder = test::NewFolder();
        const auto newFile = [&](int song, const char* suffix) {
            // The content is no audio, but the paths in the records lead to files that exist.
            return QString::fromStdString(test::WriteFile(folder / (std::to_string(song) + suffix), "sound"));
        };
        for (int song = 1; song <= count; ++song) {
            const AudioInfo info{.filePath = newFile(song, ".mp3"), .duration = "03:30"};
            AudioDealInfo* record = storeNewTask(info, ModelType::RuvidRemover, song);
            record->ruvid_path = newFile(song, "_vocals.wav");
            record->instrumental_path = newFile(song, "_instrumental.wav");
            // The two result paths are set after storeNewTask, so the record has to be written
            // again to contain them.
            database->upsertRecord(record);
        }
    }

private:
    Machine() {
        // Programs started later inherit these variables. This process's own application already
        // exists by now, as members are built before this body runs, so the logging rule is also
        // set directly for it.
        qputenv("QT_QPA_GENERIC_PLUGINS", "inspector");
        qputenv("QT_LOGGING_RULES", "default.debug=false");
        QLoggingCategory::setFilterRules("default.debug=false");
        loadEditionConfig();
        QCoreApplication::setApplicationName(capitalizedAppName());
        SonaroDatabase::instance()->initSchema();
    }

    // The private home comes first, so that it is in place before anything below is built and is
    // removed last. m_argumentCount stands before the application, which keeps a reference to it.
    test::PrivateHome m_home;
    int m_argumentCount = 0;
    QCoreApplication m_application{m_argumentCount, nullptr};
    test::TestServices m_services;
    test::VirtualDesktop m_desktop;
};

QString programPath(const char* name) {
    return QString::fromStdString(platform::ExecutableFolder() / name);
}

/// From the start of the process to the end of its first paint.
double secondsToShow(const char* name) {
    // Declared outside the timed work, so that starting the program is measured but ending it, in
    // the destructor, is not.
    std::optional<test::Program> program;
    return SecondsOf([&] {
        if (!program.emplace(programPath(name)).printsLine("shown"))
            throw std::runtime_error("no window appeared");
    });
}

// Sorts its own copy, so the caller's order stays. Nine values give the fifth, at index 4; an even
// number gives the upper of the two middle ones. The list must not be empty.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

void Start(benchmark::State& state) {
    Machine::holdSongs(static_cast<int>(state.range(0)));
    std::vector<double> bare;
    std::vector<double> sonaro;
    // The two programs take turns, so that a slow spell of the machine falls on both.
    for ([[maybe_unused]] auto iteration : state) {
        bare.push_back(secondsToShow("bare_window"));
        sonaro.push_back(secondsToShow("Sonaro"));
    }
    state.counters["bare_ms"] = 1000 * median(bare);
    state.counters["sonaro_ms"] = 1000 * median(sonaro);
    state.counters["times_bare"] = median(sonaro) / median(bare);
}

void Idle(benchmark::State& state, const QStringList& arguments) {
    constexpr auto kSettling = 3s;
    constexpr auto kWatched = 10s;
    Machine::holdSongs(static_cast<int>(state.range(0)));
    const test::Program sonaro(programPath("Sonaro"), arguments);
    const auto cpuSeconds = [&] {
        return test::RunningProcess(static_cast<int>(sonaro.processId())).value().cpu_seconds;
    };
    // Leaves the work of starting up out of the measurement.
    std::this_thread::sleep_for(kSettling);
    for ([[maybe_unused]] auto iteration : state) {
        const double before = cpuSeconds();
        std::this_thread::sleep_for(kWatched);
        // CPU seconds used per second watched: 0.05 s within the 10 s gives 0.5 percent.
        state.counters["percent_of_a_core"] = 100 * (cpuSeconds() - before) / kWatched.count();
    }
}

/// What the start's check of the whole song list adds to the start's own reading of it, in this process.
void ListCheck(benchmark::State& state) {
    Machine::holdSongs(static_cast<int>(state.range(0)));
    SonaroDatabase* database = SonaroDatabase::instance();
    const QString file = StoragePath::databaseFile();
    std::vector<double> reads;
    std::vector<double> checks;
    for ([[maybe_unused]] auto iteration : state) {
        // Both measurements begin with a newly reopened file, so neither gains from a connection
        // the other has used. The read also needs an empty cache.
        Database::reopenFile();
        database->clearCache();
        reads.push_back(SecondsOf([&] { database->initSchema(); }));
        Database::reopenFile();
        checks.push_back(SecondsOf([&] {
            if (checkSongList(file).verdict != SongListCheck::Verdict::Sound)
                throw std::runtime_error("the list is not sound");
        }));
    }
    state.counters["read_ms"] = 1000 * median(reads);
    state.counters["check_ms"] = 1000 * median(checks);
    // The start with the check against the start without it: a read of 100 ms and a check of 20 ms
    // give 1.2.
    state.counters["times_read"] = (median(reads) + median(checks)) / median(reads);
}

// Real time, because in Start and Idle the work happens in other processes, which this one's CPU
// time leaves out.
void BySongs(benchmark::internal::Benchmark* run) {
    run->ArgName("songs")->UseRealTime()->Unit(benchmark::kSecond);
}

BENCHMARK(Start)->Apply(BySongs)->Iterations(9)->Arg(0)->Arg(1000)->Arg(10000);
// The unit given last replaces the seconds that BySongs sets.
BENCHMARK(ListCheck)->Apply(BySongs)->Iterations(21)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Idle, shown, QStringList())->Apply(BySongs)->Iterations(1)->Arg(0)->Arg(1000);
BENCHMARK_CAPTURE(Idle, hidden, QStringList{"-m"})->Apply(BySongs)->Iterations(1)->Arg(1000);

} // namespace
