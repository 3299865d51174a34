#pragma once

#include "tasks/client/Types.h"

#include <variant>

/// The lines that cross the pipes; docs/worker-protocol.md describes them.
namespace zqm::sdk {

std::string BuildStartCommand(const StartRequest& request, const std::string& session_id);
std::string BuildStopCommand(const std::string& session_id);

/// Not a JSON object, or one with a member of the wrong type.
struct MalformedLine {};
/// An object that lacks what would make it an event or a log line.
struct SkippedLine {};
using WorkerLine = std::variant<MalformedLine, SkippedLine, LogRecord, Event>;

/// Reads a line that the worker of the given session wrote.
WorkerLine ParseWorkerLine(const std::string& line, const std::string& session_id, std::uint64_t worker_pid);

std::string DescribeStartRequest(const StartRequest& request, const std::string& worker_path);
std::string DescribeEvent(const Event& event);

} // namespace zqm::sdk
