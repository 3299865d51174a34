#pragma once

#include "platform/Process.h"
#include "tasks/ipc/Bootstrap.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace test {

/// The folder of a starter model's package.
std::filesystem::path StarterPackage(const std::string& package);

/// A graph that make_models.py wrote.
std::filesystem::path TestModel(const std::string& name);

/// A "start" command for session "7", with the required members only.
nlohmann::json StartCommand(const std::string& model, const std::filesystem::path& model_location,
                            const std::filesystem::path& input, const std::filesystem::path& output_dir);

/// A real worker, spoken to line by line.
class WorkerProcess {
public:
    explicit WorkerProcess(const std::string& program, const std::vector<std::string>& switches = {});

    void Send(const std::string& line);
    void CloseCommands();

    /// The next line that is not a log line; null at the end of the pipe.
    nlohmann::json NextEvent();
    /// All that is left, which ends only when the worker does.
    std::vector<nlohmann::json> RemainingEvents();

    /// The log lines that came before the events read so far.
    const std::vector<std::string>& LogMessages() const { return log_messages_; }
    /// When the last line read so far, an event or a log line, was read.
    std::chrono::steady_clock::time_point LastLineRead() const { return last_line_read_; }

    std::uint64_t Id() const { return process_->Id(); }
    /// Waits for the end. -1 when a signal caused it.
    int ExitCode() const;

private:
    zqm::ipc::ClientBootstrap pipes_;
    std::unique_ptr<platform::ChildProcess> process_;
    std::vector<std::string> log_messages_;
    std::chrono::steady_clock::time_point last_line_read_;
};

} // namespace test
