#include "tasks/client/Protocol.h"

#include "tasks/client/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <limits>

namespace zqm::sdk {
namespace {

using nlohmann::json;

constexpr std::array<std::pair<std::string_view, EventType>, 4> kEventTypes{{
    {"started", EventType::started},
    {"progress", EventType::progress},
    {"completed", EventType::completed},
    {"stopped", EventType::stopped},
}};

/// In the order in which the log lists them.
std::vector<std::pair<const char*, json>> RequestFields(const StartRequest& request) {
    const RuntimeOptions& runtime = request.runtime;
    return {
        {"model", request.model},
        {"input_audio", request.input_audio},
        {"output_dir", request.output_dir},
        {"model_dir_or_xml", request.model_dir_or_xml},
        {"output_format", request.output_format},
        {"device", runtime.device},
        {"performance_hint", runtime.performance_hint},
        {"num_threads", runtime.num_threads},
        {"num_streams", runtime.num_streams},
        {"chunk_size", runtime.chunk_size},
        {"worker_threads", runtime.worker_threads},
        {"num_overlap", runtime.num_overlap},
        {"sw6_mix_mode", runtime.sw6_mix_mode},
    };
}

std::string ToLine(const json& command) {
    return command.dump(-1, ' ', false, json::error_handler_t::replace);
}

EventType ParseEventType(std::string_view text) {
    for (const auto& [name, type] : kEventTypes) {
        if (name == text)
            return type;
    }
    return EventType::failed;
}

/// Read as a double, so that a number beyond 32 bits is clamped and does not wrap.
std::int32_t ClampedMember(const json& object, const char* key, double lowest, double highest) {
    return static_cast<std::int32_t>(std::clamp(object.value(key, 0.0), lowest, highest));
}

/// Throws json::type_error at a member of the wrong type.
WorkerLine Interpret(const json& object, const std::string& session_id, std::uint64_t worker_pid) {
    const auto type = object.find("type");
    if (type == object.end() || !type->is_string())
        return SkippedLine{};

    const std::string named_id = object.value("session_id", "");
    std::string message = object.value("message", "");
    if (*type == "log") {
        return LogRecord{.session_id = named_id.empty() ? session_id : named_id,
                         .worker_pid = worker_pid,
                         .source = LogSource::worker,
                         .level = ParseLogLevel(object.value("level", "info")),
                         .message = std::move(message)};
    }
    if (!object.contains("session_id"))
        return SkippedLine{};

    using Limits = std::numeric_limits<std::int32_t>;
    const std::int32_t progress = ClampedMember(object, "progress", 0, 100);
    const std::int32_t code = ClampedMember(object, "code", Limits::min(), Limits::max());
    return Event{named_id, ParseEventType(type->get<std::string>()), worker_pid, progress, code, std::move(message)};
}

} // namespace

std::string BuildStartCommand(const StartRequest& request, const std::string& session_id) {
    json command{{"cmd", "start"}, {"session_id", session_id}};
    for (const auto& [key, value] : RequestFields(request))
        command[key] = value;
    return ToLine(command);
}

std::string BuildStopCommand(const std::string& session_id) {
    return ToLine({{"cmd", "stop"}, {"session_id", session_id}});
}

WorkerLine ParseWorkerLine(const std::string& line, const std::string& session_id, std::uint64_t worker_pid) {
    const json object = json::parse(line, nullptr, false);
    if (!object.is_object())
        return MalformedLine{};
    try {
        return Interpret(object, session_id, worker_pid);
    } catch (const json::type_error&) {
        return MalformedLine{};
    }
}

std::string DescribeStartRequest(const StartRequest& request, const std::string& worker_path) {
    std::string text = "Start() called:";
    for (const auto& [key, value] : RequestFields(request))
        text += Concat("\n  ", key, '=', value.is_string() ? value.get<std::string>() : value.dump());
    return text + "\n  worker_path=" + worker_path;
}

std::string DescribeEvent(const Event& event) {
    return Concat("Event received. session_id=", event.session_id, ", worker_pid=", event.worker_pid,
                  ", type=", static_cast<int>(event.type), ", progress=", event.progress, ", code=", event.code,
                  ", message=", event.message);
}

} // namespace zqm::sdk
