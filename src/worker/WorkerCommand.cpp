/*
 * Turns one line of JSON into a `WorkerCommand`, without an exception for malformed text: what is
 * wrong shows in the kind, in an absent `start` or in `start_refusal`. `ParseWorkerCommand` sorts
 * the command by name, and only a "start" with a session goes on to `ReadStart`. That requires
 * four members, checks the paths, and then lays the optional members over the defaults.
 */
#include "worker/WorkerCommand.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <utility>

namespace zqm {
namespace {

using Json = nlohmann::json;

bool Read(const Json& object, const char* key, std::string& value) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string())
        return false;
    value = member->get<std::string>();
    return true;
}

// An absent member, or a number written with a fraction, leaves the default in `value`. Integers
// are clamped rather than wrapped: 5000000000 becomes 2147483647.
void Read(const Json& object, const char* key, int& value) {
    using Limits = std::numeric_limits<int>;
    if (const auto member = object.find(key); member != object.end() && member->is_number_integer())
        value = static_cast<int>(std::clamp<double>(member->get<double>(), Limits::min(), Limits::max()));
}

/// A worker runs in a folder of its own and opens what the paths name, so each must be whole and absolute.
std::string PathRefusal(const StartCommand& start) {
    const std::array paths{std::pair{"input_audio", &start.params.input_audio},
                           std::pair{"output_dir", &start.params.output_dir},
                           std::pair{"model_dir_or_xml", &start.model_dir_or_xml}};
    // Only the first bad path is reported. An empty one is not absolute, so it is refused here
    // too.
    for (const auto& [member, path] : paths) {
        if (path->find('\0') != std::string::npos)
            return std::string("Invalid start command: ") + member + " holds a NUL character.";
        if (!std::filesystem::path(*path).is_absolute())
            return std::string("Invalid start command: ") + member + " is not an absolute path.";
    }
    return {};
}

std::optional<StartCommand> ReadStart(const Json& object, std::string& refusal) {
    StartCommand start;
    SplitterParams& params = start.params;
    // Returning with `refusal` still empty is what tells a missing member from a bad path.
    if (!Read(object, "model", start.model) || !Read(object, "model_dir_or_xml", start.model_dir_or_xml) ||
        !Read(object, "input_audio", params.input_audio) || !Read(object, "output_dir", params.output_dir))
        return std::nullopt;
    refusal = PathRefusal(start);
    if (!refusal.empty())
        return std::nullopt;

    params.device = "auto";
    Read(object, "device", params.device);
    Read(object, "output_format", params.output_format);
    Read(object, "sw6_mix_mode", params.sw6_mix_mode);
    Read(object, "num_threads", params.num_threads);
    Read(object, "num_overlap", params.num_overlap);
    Read(object, "declick_frames", params.declick_frames);
    Read(object, "chunk_size", params.chunk_size);
    Read(object, "chunk_frames", start.chunk_frames);
    return start;
}

// The match is exact, so "Start" is unknown.
WorkerCommand::Kind KindOf(const std::string& name) {
    using enum WorkerCommand::Kind;
    if (name == "start")
        return start;
    if (name == "stop")
        return stop;
    return name == "exit" ? exit : unknown;
}

} // namespace

WorkerCommand ParseWorkerCommand(const std::string& line) {
    WorkerCommand command;
    // A parse failure gives a discarded value, which is no object, so broken text and a bare array
    // both end as malformed.
    const Json object = Json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object())
        return command;

    command.kind = Read(object, "cmd", command.name) ? KindOf(command.name) : WorkerCommand::Kind::unnamed;
    // The session is read first and for every kind of object, so that an answer can name it. A
    // "start" without one leaves both `start` and the refusal empty.
    if (Read(object, "session_id", command.session_id) && command.kind == WorkerCommand::Kind::start)
        command.start = ReadStart(object, command.start_refusal);
    return command;
}

} // namespace zqm
