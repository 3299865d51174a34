/*
 * Reads the state of processes from /proc and runs a child that holds a draft open.
 * FindChildProcess tries RunningProcess on the entries of /proc until one matches. DraftWriter
 * forks, and its constructor returns only once the child has sent the draft's path through a pipe.
 */
#include "support/Processes.h"

#include "platform/DraftFile.h"
#include "support/DraftRival.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace test {

std::optional<ProcessState> RunningProcess(int pid) {
    std::string line;
    if (!std::getline(std::ifstream("/proc/" + std::to_string(pid) + "/stat"), line))
        return {};
    const std::size_t name_start = line.find('(') + 1;
    // The name may itself hold spaces and parentheses, so the last one ends it: "12 (a) b) S 1"
    // gives the name "a) b" and fields from "S" on.
    const std::size_t name_end = line.rfind(')');
    std::istringstream rest(line.substr(name_end + 1));
    const std::vector<std::string> fields(std::istream_iterator<std::string>(rest), {});
    // Counted from the state, which is field 3 of the line: user time, field 14, is at 11.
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
        // An entry that is no number gives 0, for which RunningProcess finds nothing.
        std::istringstream(entry.path().filename().string()) >> pid;
        if (const auto process = RunningProcess(pid); process && process->parent == parent && process->name == name)
            return pid;
    }
    return 0;
}

DraftWriter::DraftWriter(const std::filesystem::path& folder) {
    std::array<int, 2> pipe_ends{};
    if (pipe(pipe_ends.data()) != 0)
        throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ == 0) {
        close(pipe_ends[0]);
        try {
            const WithoutUnnamedFiles named;
            const platform::DraftFile draft(folder);
            const std::string path = draft.Path().string() + '\n';
            if (write(pipe_ends[1], path.data(), path.size()) == static_cast<ssize_t>(path.size()))
                pause();
        } catch (...) {
        }
        // Keeps the child from returning into the test's code and from running the exit handlers
        // copied from the parent.
        _exit(1);
    }
    // With this end still open here, the read below would never see the end of the pipe if the
    // child died early.
    close(pipe_ends[1]);
    std::string path;
    for (char letter = 0; read(pipe_ends[0], &letter, 1) == 1 && letter != '\n';)
        path += letter;
    close(pipe_ends[0]);
    draft_ = path;
    if (pid_ < 0 || path.empty())
        throw std::runtime_error("the draft writer did not start");
}

DraftWriter::~DraftWriter() {
    Kill();
}

void DraftWriter::Kill() {
    // Zero means that the child still runs. One that has ended is reaped by this call, and after
    // an earlier Kill it fails, so no signal goes to an id that may have been reused.
    if (pid_ <= 0 || waitpid(pid_, nullptr, WNOHANG) != 0)
        return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

} // namespace test
