/*
 * Checks the JSON text of the commands sent to a worker and how each line coming back is sorted. A
 * line becomes an Event, a LogRecord, a MalformedLine or a SkippedLine, and the tests match on
 * which alternative the result holds.
 */
#include "tasks/client/Protocol.h"

#include <gmock/gmock.h>

using namespace testing;

namespace zqm::sdk {
namespace {

WorkerLine Parse(const std::string& line) {
    // The fallback session id and the timestamp are set to recognisable values, so a result shows
    // where it took them from.
    return ParseWorkerLine(line, "own", 77);
}

TEST(Protocol, CommandsAreCompactSortedAndUnescaped) {
    // Quotes and backslashes are escaped as JSON demands, while the non-ASCII character stays as
    // it is. The request sets four fields, so the other settings show their defaults.
    EXPECT_EQ(BuildStartCommand({"mel", "/a\\\"歌\".mp3", "/out", "/model"}, "3"),
              R"({"chunk_size":-1,"cmd":"start","device":"cpu","input_audio":"/a\\\"歌\".mp3","model":"mel",)"
              R"("model_dir_or_xml":"/model","num_overlap":-1,"num_streams":"AUTO","num_threads":0,)"
              R"("output_dir":"/out","output_format":"wav","performance_hint":"THROUGHPUT","session_id":"3",)"
              R"("sw6_mix_mode":"stems_only","worker_threads":-1})");
    EXPECT_EQ(BuildStopCommand("3"), R"({"cmd":"stop","session_id":"3"})");
}

TEST(Protocol, ReadsEventsWithDefaultsAndClampedProgress) {
    // The value 4294967297 is 2^32 + 1, which would turn into 1 if it were cut to 32 bits before
    // clamping; it has to give 100. Type names are matched by case, so "Started" is unknown and
    // becomes a failed event. An empty session id is kept as it is.
    const std::pair<const char*, Event> cases[]{
        {R"({"type":"started","session_id":""})", {"", EventType::started, 77}},
        {R"({"type":"progress","session_id":"2","progress":-5})", {"2", EventType::progress, 77, 0}},
        {R"({"type":"completed","session_id":"2","progress":4294967297})", {"2", EventType::completed, 77, 100}},
        {R"({"type":"stopped","session_id":"2","message":"bye"})", {"2", EventType::stopped, 77, 0, 0, "bye"}},
        {R"({"type":"error","session_id":"2","code":-1,"progress":9})", {"2", EventType::failed, 77, 9, -1}},
        {R"({"type":"Started","session_id":"2"})", {"2", EventType::failed, 77}},
    };
    for (const auto& [line, event] : cases)
        EXPECT_THAT(Parse(line), VariantWith<Event>(event)) << line;
}

TEST(Protocol, ReadsLogLinesUnderTheSessionsOwnIdByDefault) {
    // Unlike events, log lines replace a missing or empty id with the session's own. "WARN" is not
    // recognised and falls back to info, and a progress of the wrong kind does no harm here.
    const std::pair<const char*, LogRecord> cases[]{
        {R"({"type":"log"})", {"own", 77, LogSource::worker, LogLevel::info}},
        {R"({"type":"log","session_id":"","level":"err"})", {"own", 77, LogSource::worker, LogLevel::error}},
        {R"({"type":"log","level":"WARN","progress":"x"})", {"own", 77, LogSource::worker, LogLevel::info}},
        {R"({"type":"log","session_id":"2","level":"warning","message":"m"})",
         {"2", 77, LogSource::worker, LogLevel::warn, "m"}},
    };
    for (const auto& [line, record] : cases)
        EXPECT_THAT(Parse(line), VariantWith<LogRecord>(record)) << line;
}

TEST(Protocol, NoBadLineBecomesAnEvent) {
    // These lines are not JSON objects or carry a field of the wrong kind.
    for (const char* line :
         {"", "words", "[1]", "7", R"({"type":"completed","session_id":1})",
          R"({"type":"progress","session_id":"1","progress":"40"})", R"({"type":"error","session_id":"1","code":null})",
          R"({"type":"error","session_id":"1","message":{}})", R"({"type":"log","level":3})"})
        EXPECT_THAT(Parse(line), VariantWith<MalformedLine>(_)) << line;
    // These are objects without a usable type, or an event without a session id, and are passed
    // over instead of being reported as malformed.
    for (const char* line : {"{}", R"({"type":2,"session_id":"1"})", R"({"type":"completed"})"})
        EXPECT_THAT(Parse(line), VariantWith<SkippedLine>(_)) << line;
}

} // namespace
} // namespace zqm::sdk
