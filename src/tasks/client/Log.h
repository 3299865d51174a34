#pragma once

#include "tasks/client/Types.h"

#include <sstream>
#include <string_view>

namespace zqm::sdk {

/// Where the lines of `SdkLog` go, for the whole process. Empty means the console.
void SetLogSink(LogCallback sink);

/// Hands the record to the callback, dropping whatever that throws, or to the console when there is none.
void DeliverLog(const LogCallback& callback, const LogRecord& record);

void WriteConsoleLog(LogSource source, LogLevel level, std::string_view text);

/// Any name that is not known means info.
LogLevel ParseLogLevel(std::string_view name);

void SdkLog(LogLevel level, std::string text);

/// The pieces as a stream prints them: numbers in decimal, flags as 1 or 0.
template <class... Pieces> std::string Concat(const Pieces&... pieces) {
    std::ostringstream text;
    (text << ... << pieces);
    return std::move(text).str();
}

void LogInfo(const auto&... pieces) {
    SdkLog(LogLevel::info, Concat(pieces...));
}

void LogWarning(const auto&... pieces) {
    SdkLog(LogLevel::warn, Concat(pieces...));
}

void LogError(const auto&... pieces) {
    SdkLog(LogLevel::error, Concat(pieces...));
}

} // namespace zqm::sdk
