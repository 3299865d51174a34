#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zqm {

/// The worker's log. It drops every line until it is given somewhere to go, and may then be used from any thread.
/// Nothing is buffered, so a sudden exit loses no line.
class WorkerLog {
public:
    using Callback = std::function<void(std::string_view level, const std::string& message)>;

    /// Only while no other thread logs.
    void SetConsole(bool enabled) { console_ = enabled; }
    void SetCallback(Callback callback) { callback_ = std::move(callback); }

    void Info(const std::string& message) const { Write("info", message); }
    void Warn(const std::string& message) const { Write("warn", message); }
    void Error(const std::string& message) const { Write("error", message); }

private:
    void Write(const char* level, const std::string& message) const;

    bool console_ = false;
    Callback callback_;
};

WorkerLog& worker_file_logger();

} // namespace zqm
