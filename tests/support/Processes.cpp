#include "support/Processes.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace test {

std::optional<ProcessState> RunningProcess(int pid) {
    std::string line;
    if (!std::getline(std::ifstream("/proc/" + std::to_string(pid) + "/stat"), line))
        return {};
    const std::size_t name_start = line.find('(') + 1;
    const std::size_t name_end = line.rfind(')');
    std::istringstream rest(line.substr(name_end + 1));
    const std::vector<std::string> fields(std::istream_iterator<std::string>(rest), {});
    enum { kState = 0, kParent = 1, kUserTicks = 11, kSystemTicks = 12 };
    if (fields.at(kState) == "Z")
        return {};
    const double ticks = std::stod(fields.at(kUserTicks)) + std::stod(fields.at(kSystemTicks));
    return ProcessState{pid, std::stoi(fields.at(kParent)), line.substr(name_start, name_end - name_start),
                        ticks / static_cast<double>(sysconf(_SC_CLK_TCK))};
}

int FindChildProcess(int parent, const std::string& name) {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        int pid = 0;
        std::istringstream(entry.path().filename().string()) >> pid;
        if (const auto process = RunningProcess(pid); process && process->parent == parent && process->name == name)
            return pid;
    }
    return 0;
}

} // namespace test
