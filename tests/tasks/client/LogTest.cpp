/*
 * Checks the text that log calls write to stderr without a listener, and how a registered listener
 * is treated.
 */
#include "tasks/client/Log.h"

#include "tasks/client/IRuvidSeparationClient.h"

#include <gmock/gmock.h>

namespace zqm::sdk {
namespace {

TEST(ClientLog, GoesToTheConsoleWhenNobodyListens) {
    testing::internal::CaptureStderr();
    SdkLog(LogLevel::info, "Start() entered.");
    // An empty message prints no line at all, and the unknown level 7 below prints as info.
    SdkLog(LogLevel::error, "");
    WriteConsoleLog(LogSource::worker, ParseLogLevel("warning"), "careful");
    WriteConsoleLog(LogSource::worker, LogLevel{7}, "odd");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "[zqm][sdk][info] Start() entered.\n[zqm][worker][warn] careful\n[zqm][worker][info] odd\n");
}

TEST(ClientLog, TheSinkOutlivesItsClientAndMayThrow) {
    std::vector<std::string> lines;
    CreateRuvidSeparationClient()->RegisterLogCallback([&](const LogRecord& record) {
        lines.push_back(record.message);
        throw std::runtime_error("a careless listener");
    });
    // Drops what the first client logged, so the match must come from the second one, which
    // registered no callback.
    lines.clear();
    CreateRuvidSeparationClient()->Stop("");
    // The sink refers to the local vector and must not outlive it.
    SetLogSink({});
    EXPECT_THAT(lines, testing::Contains("Stop() rejected: session_id is empty."));
}

} // namespace
} // namespace zqm::sdk
