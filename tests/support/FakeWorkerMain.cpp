// A real child program that plays a worker, well or badly. The file "<its own path>.behaviour" says how.

#include "support/Files.h"
#include "tasks/ipc/Bootstrap.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <map>

namespace {

using nlohmann::json;

struct Job {
    zqm::ipc::IpcChannels channels;
    std::string event_pipe;
    std::string start_line;
    std::string session_id;

    void Write(const std::string& line) const { channels.event_channel->WriteLine(line); }

    void Send(const char* type, int progress = 0, const std::string& message = "") const {
        Write(json{{"type", type}, {"session_id", session_id}, {"progress", progress}, {"message", message}}.dump());
    }
};

[[noreturn]] void Hang() {
    for (;;)
        pause();
}

/// The message is the start line, so that a test sees what arrived.
void Complete(Job& job) {
    job.Send("completed", 100, job.start_line);
}

void Fail(Job& job) {
    job.Write(json{{"type", "error"}, {"session_id", job.session_id}, {"code", -1}, {"message", "No luck."}}.dump());
}

void CompleteWithoutId(Job& job) {
    job.session_id.clear();
    Complete(job);
}

void Linger(Job& job) {
    Complete(job);
    Fail(job);
    Hang();
}

void Crash(Job&) {
    raise(SIGKILL);
}

void AwaitStop(Job& job) {
    if (std::string line; job.channels.command_channel->ReadLine(line))
        job.Send("stopped", 100, line);
}

void IgnoreStop(Job&) {
    Hang();
}

void WriteGarbage(Job& job) {
    job.Write(test::SeededBytes(100'000));
    job.Write(std::string(100'000, '['));
    job.Write(R"({"type":"completed","session_id":7})");
    Complete(job);
}

void WriteHugeLine(Job& job) {
    job.Send("completed", 100, std::string(10'000'000, 'x'));
}

void WriteHalfLine(Job& job) {
    std::ofstream(job.event_pipe) << R"({"session_id":"1","type":"compl)";
}

void FloodLog(Job& job) {
    for (int line = 0; line < 20'000; ++line)
        job.Write(R"({"type":"log","message":"chatter"})");
    Complete(job);
}

void FloodLogForEver(Job& job) {
    for (;;)
        job.Write(R"({"type":"log","message":"chatter"})");
}

/// What happens after "started" and a progress of 40. Besides these there are "exits-before-connecting",
/// "never-connects" and "exits-after-connecting".
const std::map<std::string, void (*)(Job&)> kBehaviours{
    {"completes", Complete},
    {"fails", Fail},
    {"completes-without-id", CompleteWithoutId},
    {"lingers", Linger},
    {"crashes", Crash},
    {"awaits-stop", AwaitStop},
    {"ignores-stop", IgnoreStop},
    {"writes-garbage", WriteGarbage},
    {"writes-huge-line", WriteHugeLine},
    {"writes-half-line", WriteHalfLine},
    {"floods-log", FloodLog},
    {"floods-log-for-ever", FloodLogForEver},
};

/// The pipe's name is gone once it is connected, so bytes that are no whole line go through the open descriptor.
std::string OpenEventPipe() {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        if (read_symlink(entry).string().find("zqm_worker_evt_") != std::string::npos)
            return entry.path();
    }
    return {};
}

} // namespace

int main(int argc, char** argv) try {
    const std::string behaviour = test::ReadFile(std::string(argv[0]) + ".behaviour");
    if (behaviour == "never-connects")
        Hang();

    Job job;
    std::string error;
    if (behaviour == "exits-before-connecting" || !zqm::ipc::OpenWorkerChannels(argc, argv, job.channels, error))
        return 1;
    if (behaviour == "exits-after-connecting" || !job.channels.command_channel->ReadLine(job.start_line))
        return 1;

    job.event_pipe = OpenEventPipe();
    job.session_id = json::parse(job.start_line).at("session_id");
    job.Send("started");
    job.Send("progress", 40, "Working.");
    kBehaviours.at(behaviour)(job);
    return 0;
} catch (const std::exception&) {
    return 2;
}
