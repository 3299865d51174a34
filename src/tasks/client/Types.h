#pragma once

#include <cstdint>
#include <functional>
#include <string>

/// The worker client's plain values. Texts are UTF-8.
namespace zqm::sdk {

struct Status {
    static constexpr std::int32_t kOk = 0;
    static constexpr std::int32_t kInvalidArgument = 1;
    static constexpr std::int32_t kSessionNotFound = 3;
    static constexpr std::int32_t kWorkerFailure = 4;

    std::int32_t code = kOk;
    std::string message = "OK";

    bool operator==(const Status&) const = default;
};

/// -1 leaves a number to the worker.
struct RuntimeOptions {
    /// "cpu", "dml", "cuda-ggml" or "auto", in any letter case. Empty counts as "cpu".
    std::string device = "cpu";
    std::string performance_hint = "THROUGHPUT";
    std::int32_t num_threads = 0;
    std::string num_streams = "AUTO";
    /// Samples per inference chunk.
    std::int32_t chunk_size = -1;
    std::int32_t worker_threads = -1;
    std::int32_t num_overlap = -1;
    std::string sw6_mix_mode = "stems_only";
};

struct StartRequest {
    std::string model;
    std::string input_audio;
    std::string output_dir;
    std::string model_dir_or_xml;
    std::string output_format = "wav";
    RuntimeOptions runtime;
};

enum class EventType : std::int32_t { started, progress, completed, stopped, failed };

/// No event of a session follows a final one.
constexpr bool IsFinal(EventType type) {
    return type == EventType::completed || type == EventType::stopped || type == EventType::failed;
}

struct Event {
    /// As the worker wrote it, so possibly empty or wrong. Ids are unique within one client only.
    std::string session_id;
    EventType type = EventType::started;
    std::uint64_t worker_pid = 0;
    /// 0 to 100.
    std::int32_t progress = 0;
    std::int32_t code = 0;
    std::string message;

    bool operator==(const Event&) const = default;
};

struct AccelerationSupport {
    /// An adapter has enough memory for the DirectML worker.
    bool supports_gpu_acceleration = false;
    bool supports_d3d12 = false;
    std::uint64_t dedicated_vram_mb = 0;
    std::string reason;

    bool operator==(const AccelerationSupport&) const = default;
};

enum class LogSource : std::int32_t { sdk, worker };
enum class LogLevel : std::int32_t { trace, debug, info, warn, error, critical };

struct LogRecord {
    std::string session_id;
    std::uint64_t worker_pid = 0;
    LogSource source = LogSource::sdk;
    LogLevel level = LogLevel::info;
    std::string message;

    bool operator==(const LogRecord&) const = default;
};

using EventCallback = std::function<void(const Event&)>;
using LogCallback = std::function<void(const LogRecord&)>;

} // namespace zqm::sdk
