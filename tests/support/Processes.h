#pragma once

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

} // namespace test
