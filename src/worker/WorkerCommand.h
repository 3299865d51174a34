#pragma once

#include "worker/IAudioSplitter.h"

#include <optional>
#include <string>

namespace zqm {

/// What a "start" command asks for. Each worker takes what it understands.
struct StartCommand {
    std::string model;
    std::string model_dir_or_xml;
    int chunk_frames = -1;
    SplitterParams params;
};

/// One line of the command pipe. A member of the wrong JSON type counts as absent.
struct WorkerCommand {
    enum class Kind { malformed, unnamed, unknown, start, stop, exit };

    Kind kind = Kind::malformed;
    std::string name;
    std::string session_id;
    /// Set for a "start" that has all five of its required members, and absolute paths without a NUL.
    std::optional<StartCommand> start;
    /// Why a "start" with all its members is not taken: the path member that it names, and what is wrong with it.
    std::string start_refusal;
};

WorkerCommand ParseWorkerCommand(const std::string& line);

} // namespace zqm
