/*
 * Turns events and log messages into single-line JSON objects and writes them to the event
 * channel. One mutex guards both the channel and the session id, so lines from different threads
 * never mix. Events name their session explicitly, while log lines take the stored one.
 */
#include "worker/EventSender.h"

#include "tasks/ipc/EventCodes.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdlib>

namespace zqm {
namespace {

using Json = nlohmann::json;

/// A library's message may quote bytes that are not UTF-8.
std::string ToLine(const Json& object) {
    // An indent of -1 puts the object on one line, and line breaks within strings are escaped, so
    // one object is always one line.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int CodeOf(AudioSplitterEvent kind) {
    switch (kind) {
    case AudioSplitterEvent::error:
        return ipc::kFailedCode;
    case AudioSplitterEvent::model_error:
        return ipc::kModelUnusableCode;
    default:
        return 0;
    }
}

std::string EventLine(const std::string& session_id, AudioSplitterEvent kind, int progress,
                      const std::string& message) {
    // Indexed by the enum's value, so the order must match AudioSplitterEvent. Both error kinds
    // share a type and differ in their code.
    constexpr std::array kTypes{"started", "progress", "completed", "stopped", "error", "error"};
    return ToLine({{"code", CodeOf(kind)},
                   {"message", message},
                   {"progress", progress},
                   {"session_id", session_id},
                   {"type", kTypes.at(static_cast<std::size_t>(kind))}});
}

} // namespace

std::string EventSender::SessionId() const {
    const std::lock_guard lock(mutex_);
    return session_id_;
}

void EventSender::SetSessionId(const std::string& session_id) {
    const std::lock_guard lock(mutex_);
    session_id_ = session_id;
}

void EventSender::SendEvent(const std::string& session_id, AudioSplitterEvent kind, int progress,
                            const std::string& message) {
    const std::lock_guard lock(mutex_);
    channel_.WriteLine(EventLine(session_id, kind, progress, message));
}

void EventSender::SendLog(std::string_view level, const std::string& message) {
    const std::lock_guard lock(mutex_);
    // The member is read directly because SessionId() would lock the same mutex again.
    channel_.WriteLine(ToLine({{"level", level}, {"message", message}, {"session_id", session_id_}, {"type", "log"}}));
}

void EventSender::SendEventAndExit(const std::string& session_id, AudioSplitterEvent kind, int progress,
                                   const std::string& message, int exit_code) {
    // Still held when the process ends, so no other thread can add a line after this one.
    const std::lock_guard lock(mutex_);
    channel_.WriteLine(EventLine(session_id, kind, progress, message));
    // No destructors or exit handlers run, which could otherwise wait for threads still at work.
    std::_Exit(exit_code);
}

} // namespace zqm
