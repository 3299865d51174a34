#include "tasks/client/Log.h"

#include "platform/Console.h"
#include "tasks/client/GuardedCallback.h"

#include <algorithm>
#include <array>

namespace zqm::sdk {
namespace {

using platform::ConsoleColor;

struct LevelName {
    LogLevel level;
    std::string_view name;
    ConsoleColor color = ConsoleColor::plain;
};

/// The first row of a level is how it is printed; the first row of all stands in for what is not listed.
constexpr std::array kLevelNames{
    LevelName{LogLevel::info, "info"},    LevelName{LogLevel::trace, "trace"},
    LevelName{LogLevel::debug, "debug"},  LevelName{LogLevel::warn, "warn", ConsoleColor::yellow},
    LevelName{LogLevel::warn, "warning"}, LevelName{LogLevel::error, "error", ConsoleColor::red},
    LevelName{LogLevel::error, "err"},    LevelName{LogLevel::critical, "critical", ConsoleColor::red_on_grey},
};

template <class Key> const LevelName& FindLevel(Key LevelName::*column, Key key) {
    const auto row = std::ranges::find(kLevelNames, key, column);
    return row == kLevelNames.end() ? kLevelNames.front() : *row;
}

/// Never destroyed: a client may still log while the process ends.
GuardedCallback<LogCallback>& LogSink() {
    static auto* const sink = new GuardedCallback<LogCallback>;
    return *sink;
}

} // namespace

void SetLogSink(LogCallback sink) {
    LogSink().Replace(std::move(sink));
}

void DeliverLog(const LogCallback& callback, const LogRecord& record) {
    if (!callback) {
        WriteConsoleLog(record.source, record.level, record.message);
        return;
    }
    try {
        callback(record);
    } catch (...) { // NOLINT(bugprone-empty-catch)
        // Losing the line is better than losing the session.
    }
}

void WriteConsoleLog(LogSource source, LogLevel level, std::string_view text) {
    if (text.empty())
        return;
    const LevelName& row = FindLevel(&LevelName::level, level);
    const char* origin = source == LogSource::worker ? "worker" : "sdk";
    platform::WriteConsoleLine(Concat("[zqm][", origin, "][", row.name, "] ", text), row.color);
}

LogLevel ParseLogLevel(std::string_view name) {
    return FindLevel(&LevelName::name, name).level;
}

void SdkLog(LogLevel level, std::string text) {
    if (!text.empty())
        DeliverLog(LogSink().Copy(), {.source = LogSource::sdk, .level = level, .message = std::move(text)});
}

} // namespace zqm::sdk
