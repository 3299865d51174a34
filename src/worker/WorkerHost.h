#pragma once

#include "worker/IAudioSplitter.h"
#include "worker/WorkerCommand.h"

#include <memory>
#include <string>

namespace zqm {

struct PreparedJob {
    std::unique_ptr<IAudioSplitter> splitter;
    SplitterParams params;
};

/// All that tells one worker program from the other.
struct WorkerProfile {
    /// Throws a SplitError for a start that cannot be carried out.
    PreparedJob (*prepare_job)(const StartCommand& command);
    /// A line that is no command is answered with an error event, and not only logged.
    bool answers_bad_commands;
    int failed_job_exit_code;

    std::string transport_failed_prefix;
    std::string command_received_prefix;
    std::string unknown_command_prefix;
    std::string channel_closed_text;
    std::string set_params_failed_text;
    std::string exception_prefix;
    std::string unknown_exception_text;
};

/// A worker's `main`: obeys the command pipe and runs at most one job. Once a job runs, this does not return: the end
/// of the job, "stop", or the end of the commands ends the process on the spot.
int RunWorker(int argc, char** argv, const WorkerProfile& profile);

} // namespace zqm
