// Pressing Start for many imported songs at once, against doing so for ten: how long until every task is in the queue,
// and the longest time for which the window's thread answered nothing meanwhile.

#include "app/Edition.h"
#include "app/Theme.h"
#include "e2e/VirtualDesktop.h"
#include "mainwindow/MusicTableWidget.h"
#include "mainwindow/RuvidRemoveMainWindow.h"
#include "mainwindow/TaskCells.h"
#include "models/ModelSelectWd.h"
#include "platform/Folders.h"
#include "support/AudioFiles.h"
#include "support/Files.h"
#include "support/PrivateHome.h"
#include "support/Processes.h"
#include "tasks/ModelInstallStore.h"
#include "tasks/ModelType.h"
#include "tasks/ModelTypeInfo.h"
#include "tasks/RuvidSeparationSdkRunner.h"
#include "tasks/SonaroDatabase.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cmath>
#include <csignal>
#include <map>

namespace {

namespace fs = std::filesystem;

// The size of the small run whose time per song is the yardstick for the large ones.
constexpr int kBaselineSongs = 10;

QString toQString(const fs::path& path) {
    return QString::fromStdString(path.string());
}

/// One application for every run: Qt allows no second.
class Desk {
public:
    // Built at the first call, so that call has to come before any widget is made.
    static Desk& instance() {
        static Desk desk;
        return desk;
    }

    /// A folder of that many songs, made once.
    QString songs(int count) {
        // For a new count, operator[] inserts an empty path, and that emptiness is the sign that
        // the folder is still to be made.
        auto& folder = m_folders[count];
        if (folder.empty()) {
            folder = test::NewFolder("songs");
            // Hard links give every song its own name but share one file's data, so even 10000
            // songs take up little more than their directory entries.
            for (int song = 0; song < count; ++song)
                fs::create_hard_link(m_song, folder / (std::to_string(song) + ".wav"));
        }
        return toQString(folder);
    }

private:
    Desk() {
        QLoggingCategory::setFilterRules("default.debug=false\ndefault.warning=false");
        loadEditionConfig();
        QApplication::setApplicationName(capitalizedAppName());
        // Each run shows a main window and destroys it; otherwise the closing of the last one
        // could tell the application to quit between runs.
        QApplication::setQuitOnLastWindowClosed(false);
        applyDarkTheme();
        SonaroDatabase::instance()->initSchema();
        // Copies the model from the "models" folder next to the executable's own folder to the
        // place where resolveModelPath looks for it.
        const fs::path models = platform::ExecutableFolder().parent_path() / "models";
        const auto model = [](int modelType) { return fs::path(resolveModelPath(modelType).toStdString()); };
        test::WriteFile(
            model(ModelType::RuvidRemover) / "model.onnx",
            test::ReadFile(models / modelNameForType(ModelType::RuvidRemover).toStdString() / "model.onnx"));
        m_song = test::WriteAudio(test::NewFolder() / "song.wav", std::vector<float>(2 * 4410, 0.1f));
    }

    // The order of these members matters: the private home and the virtual desktop are set up
    // before the application starts and go away after it. QApplication keeps a reference to
    // m_argumentCount, which therefore has to be declared before it and live as long.
    test::PrivateHome m_home;
    test::VirtualDesktop m_desktop;
    int m_argumentCount = 0;
    QApplication m_application{m_argumentCount, nullptr};
    fs::path m_song;
    std::map<int, fs::path> m_folders;
};

/// The longest time between two rounds of the event loop, as a short timer sees it.
class StallWatch {
public:
    // The timer fires in the thread that made it, so a tick can come only when that thread's event
    // loop turns. Precise, because a coarse timer's own slack would blur the short intervals.
    StallWatch() {
        m_timer.setTimerType(Qt::PreciseTimer);
        // restart() returns the milliseconds since the last tick and begins anew. An idle loop
        // gives about 2; a slot that blocks the thread for 300 ms makes the next tick report about
        // 300.
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this] { m_longestMs = std::max(m_longestMs, m_sinceLast.restart()); });
    }

    void start() {
        m_longestMs = 0;
        m_sinceLast.start();
        m_timer.start(2);
    }

    /// Counts the wait since the last round too.
    qint64 stop() {
        m_timer.stop();
        return std::max(m_longestMs, m_sinceLast.elapsed());
    }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceLast;
    qint64 m_longestMs = 0;
};

// Keeps the event loop turning while it waits, so that the window and the timers go on working.
// Gives up with false after 600000 ms, which is ten minutes, but looks at the condition first in
// each round.
bool waitUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.hasExpired(600'000))
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

struct Run {
    double seconds = 0;
    qint64 longestStallMs = 0;
};

/// From the click on Start to the last song's task waiting in the queue.
std::optional<Run> startTasks(int songs) {
    // Comes first because it also creates the application on the first run.
    const QString folder = Desk::instance().songs(songs);
    // Tasks of an earlier run would otherwise still be on record when the new window opens.
    SonaroDatabase::instance()->clearAllRecords();
    RuvidRemoveMainWindow window;
    window.show();
    // The first task's worker is halted, so that it takes nothing from the window's thread.
    QObject::connect(window.findChild<RuvidSeparationSdkRunner*>(), &RuvidSeparationSdkRunner::sTaskStarted, [] {
        kill(test::FindChildProcess(static_cast<int>(QApplication::applicationPid()), "quarnel"), SIGSTOP);
    });
    auto* table = window.findChild<MusicTableWidget*>("musicTableWd");
    StallWatch watch;
    QElapsedTimer clock;
    QTimer poll;
    // Looks every 10 ms for a dialog that is visible and whose start button is enabled. A timer
    // also fires inside a nested event loop, should the dialog run one.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = window.findChild<ModelSelectWd*>();
        auto* start = dialog ? dialog->findChild<QPushButton*>("startBtn") : nullptr;
        if (!start || !dialog->isVisible() || !start->isEnabled())
            return;
        // Stopped before the click, so that no event handled during the click can lead to a second
        // one. Watch and clock start before it as well, because click() runs its slots at once and
        // their time belongs to the result.
        poll.stop();
        watch.start();
        clock.start();
        start->click();
    });
    poll.start(10);
    window.doAddFileAsync({folder});

    const bool queued = waitUntil([&] {
        // For 10 songs the last row is 9. The clock is valid only once the button was clicked, and
        // the row count is compared before the cell is read, so an empty table is never asked for
        // row -1.
        const int last = table->rowCount() - 1;
        return clock.isValid() && last == songs - 1 &&
               table->item(last, StatusColumn)->data(kStatusRole).toInt() == TaskQueued;
    });
    // Members in braces are evaluated from left to right: the time is read first, then the watch
    // is stopped.
    const Run run{clock.nsecsElapsed() / 1e9, watch.stop()};
    if (!queued)
        return std::nullopt;
    return run;
}

void AddTasks(benchmark::State& state) {
    const int songs = static_cast<int>(state.range(0));
    // Infinity lets the first run win the minimum of the times, and zero lets it win the maximum
    // of the stalls: the best time is kept, but the worst stall.
    Run baseline{HUGE_VAL, 0};
    Run ours{HUGE_VAL, 0};
    for ([[maybe_unused]] auto iteration : state) {
        const auto few = startTasks(kBaselineSongs);
        const auto many = startTasks(songs);
        if (!few || !many)
            return state.SkipWithError("The tasks did not reach the queue.");
        // The benchmark runs on manual time, so that only the large run counts, without the import
        // and the small run.
        state.SetIterationTime(many->seconds);
        baseline = {std::min(baseline.seconds, few->seconds), std::max(baseline.longestStallMs, few->longestStallMs)};
        ours = {std::min(ours.seconds, many->seconds), std::max(ours.longestStallMs, many->longestStallMs)};
    }
    state.counters["baseline_ms"] = 1000 * baseline.seconds;
    state.counters["added_ms"] = 1000 * ours.seconds;
    // A cost that grows evenly with the number of songs gives 1. If 1000 songs take 5 s and 10
    // take 0.1 s, that is 5 ms against 10 ms per song, hence 0.5.
    state.counters["times_baseline_per_song"] = ours.seconds / songs / (baseline.seconds / kBaselineSongs);
    state.counters["baseline_stall_ms"] = static_cast<double>(baseline.longestStallMs);
    state.counters["longest_stall_ms"] = static_cast<double>(ours.longestStallMs);
}

BENCHMARK(AddTasks)->ArgName("songs")->Arg(1000)->Arg(10000)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
