#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace test {

struct ProcessState {
    int pid = 0;
    int parent = 0;
    std::string name;
    double cpu_seconds = 0;
};

/// Nothing for a process that has ended, whether or not it has been reaped.
std::optional<ProcessState> RunningProcess(int pid);

/// The id of a running child of that name; 0 when there is none.
int FindChildProcess(int parent, const std::string& name);

/// A child process that holds a draft (platform::DraftFile) open under a name in a folder, as an export does on a file
/// system that cannot make a file without one, until it is killed.
class DraftWriter {
public:
    explicit DraftWriter(const std::filesystem::path& folder);
    DraftWriter(const DraftWriter&) = delete;
    DraftWriter& operator=(const DraftWriter&) = delete;
    ~DraftWriter();

    const std::filesystem::path& Draft() const { return draft_; }
    int Pid() const { return pid_; }

    /// With SIGKILL, which leaves the draft behind; reaps the child.
    void Kill();

private:
    int pid_ = 0;
    std::filesystem::path draft_;
};

} // namespace test
