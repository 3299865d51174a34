#pragma once

#include "platform/Handle.h"
#include "worker/AudioOutput.h"
#include "worker_dml/OutputTrack.h"

#include <cstdio>
#include <filesystem>

namespace zqm::dml {

/// A track of a whole song on its way to its file. It waits in a nameless file beside it, so that memory does not grow
/// with the song, its peak is known before its first sample is written, and a job that ends early leaves nothing.
class SpooledTrack {
public:
    SpooledTrack(OutputTrack track, OutputFile file);

    void Append(const SeparatedBlock& block, std::vector<float>& scratch);

    /// Writes the result file and gives the spool's space back.
    void Save();

private:
    void Require(bool succeeded) const;

    OutputTrack track_;
    OutputFile file_;
    platform::Handle<std::FILE, std::fclose> spool_;
    float peak_ = 0;
};

} // namespace zqm::dml
