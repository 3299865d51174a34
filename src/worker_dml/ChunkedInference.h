#pragma once

#include "worker_dml/ChunkSchedule.h"

#include <cstdint>
#include <functional>
#include <span>

namespace zqm::dml {

struct ChunkedInference {
    ChunkSchedule schedule;
    int sources = 1;
    int output_dim = 0;
    /// So many frames after each multiple of the chunk length glide over from the frame before it.
    int declick_frames = 0;

    /// The model's output for a chunk: exactly [sources][tensor_frames][output_dim].
    std::function<std::span<const float>(const Chunk& chunk)> run_model;
    /// Each frame's [sources][output_dim], in order.
    std::function<void(std::int64_t frame, std::span<const float> masks)> on_frame;
    std::function<void(float fraction)> on_chunk_done;
};

/// Runs the model over every chunk and blends what overlaps into the weighted mean. A frame is handed on as soon as its
/// last chunk is in, so no more than one chunk's worth of masks is ever held.
void RunChunkedInference(const ChunkedInference& inference);

} // namespace zqm::dml
