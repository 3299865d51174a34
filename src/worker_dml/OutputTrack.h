#pragma once

#include "worker_dml/MaskModel.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace zqm::dml {

/// One result file of a mask model's job.
struct OutputTrack {
    std::string name;
    /// Begins the text of a failure to write it.
    std::string failure_prefix;
    /// The track's samples for a block: one of the block's own, or made in `scratch`.
    std::function<std::span<const float>(const SeparatedBlock& block, std::vector<float>& scratch)> render;
    /// Kept within -1..1: scaled down as a whole when the song is separated at once, clamped when in segments.
    bool limited = false;
};

/// The track that is one of the model's sources, as it comes.
inline OutputTrack SourceTrack(std::string name, std::string failure_prefix, std::size_t source) {
    return {std::move(name), std::move(failure_prefix),
            [source](const SeparatedBlock& block, std::vector<float>&) { return std::span(block.sources[source]); }};
}

} // namespace zqm::dml
