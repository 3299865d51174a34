/*
 * Runs a model chunk by chunk and hands out one finished mask per frame, in order. Each output
 * frame is added to a ring of weighted sums. Once no later chunk can reach that frame, its sum is
 * divided by its total weight, smoothed if it follows a seam, and passed to the callback. The ring
 * works only because chunks arrive in order and leave no gaps.
 */
#include "worker_dml/ChunkedInference.h"

#include <algorithm>
#include <vector>

namespace zqm::dml {
namespace {

constexpr float kLeastWeight = 1e-8f;

/// The weighted sums of the frames that still wait for a chunk, in a ring.
class MaskBlender {
public:
    explicit MaskBlender(const ChunkedInference& inference)
        : inference_(inference),
          frame_values_(static_cast<std::size_t>(inference.sources) * inference.output_dim),
          slots_(inference.schedule.Overlaps() ? inference.schedule.ChunkFrames() : 1),
          sums_(slots_ * frame_values_),
          weights_(slots_),
          before_seam_(frame_values_) {}

    void Add(const Chunk& chunk, std::span<const float> output, int position, float weight) {
        const std::int64_t frame = chunk.start + position;
        const std::size_t dim = inference_.output_dim;
        float& total_weight = weights_[frame % slots_];
        // Frames are first reached in ascending order, so a counter can tell a new frame from one
        // seen before. A new frame overwrites its slot, which still holds an older, finished
        // frame. With chunks of 4 and a step of 2, the second chunk adds to frames 2 and 3, then
        // frame 4 takes over the slot of frame 0.
        const bool first = frame == frames_begun_;
        frames_begun_ += first ? 1 : 0;
        total_weight = first ? weight : total_weight + weight;

        for (std::size_t source = 0; source < frame_values_ / dim; ++source) {
            // The stride is the tensor's length, padding included, and not the chunk's own length.
            const float* mask = &output[(source * chunk.tensor_frames + position) * dim];
            float* sum = &Slot(frame)[source * dim];
            for (std::size_t i = 0; i < dim; ++i)
                sum[i] = first ? weight * mask[i] : sum[i] + weight * mask[i];
        }
    }

    /// Valid until the next `Add`.
    std::span<const float> Finish(std::int64_t frame) {
        const std::span<float> masks = Slot(frame);
        if (const float weight = weights_[frame % slots_]; weight != 1.0f) {
            // The lower bound avoids a division by zero where the weights sum to nothing.
            const float scale = 1.0f / std::max(weight, kLeastWeight);
            for (float& value : masks)
                value *= scale;
        }
        DeclickChunkSeams(frame, masks);
        return masks;
    }

private:
    std::span<float> Slot(std::int64_t frame) {
        return std::span(sums_).subspan(frame % slots_ * frame_values_, frame_values_);
    }

    /// Seams lie at the multiples of the chunk length, whatever the overlap.
    void DeclickChunkSeams(std::int64_t frame, std::span<float> masks) {
        const ChunkSchedule& schedule = inference_.schedule;
        const std::int64_t past_seam = frame % schedule.ChunkFrames();
        const std::int64_t seam = frame - past_seam;
        // A glide near the end is shortened to the frames that are left after the seam.
        const std::int64_t length = std::min<std::int64_t>(inference_.declick_frames, schedule.Frames() - seam);
        if (seam > 0 && past_seam < length) {
            // With a length of 3, the new mask's share is 1/4, 2/4 and then 3/4, so neither end of
            // the glide repeats a neighbour.
            const float share = static_cast<float>(past_seam + 1) / static_cast<float>(length + 1);
            for (std::size_t i = 0; i < masks.size(); ++i)
                masks[i] = (1 - share) * before_seam_[i] + share * masks[i];
        }
        // Kept after scaling and any glide, so that the next glide starts from the values that
        // were really handed out.
        if (past_seam == schedule.ChunkFrames() - 1)
            std::ranges::copy(masks, before_seam_.begin());
    }

    const ChunkedInference& inference_;
    const std::size_t frame_values_;
    const std::int64_t slots_;
    std::vector<float> sums_;
    std::vector<float> weights_;
    std::vector<float> before_seam_;
    std::int64_t frames_begun_ = 0;
};

} // namespace

void RunChunkedInference(const ChunkedInference& inference) {
    const ChunkSchedule& schedule = inference.schedule;
    MaskBlender blender(inference);
    for (std::int64_t index = 0; index < schedule.Count(); ++index) {
        const Chunk chunk = schedule.At(index);
        const std::vector<float> weights = schedule.Weights(index);
        // This is a view of the model's output, not a copy, so it has to stay valid until the loop
        // below is done.
        const std::span<const float> output = inference.run_model(chunk);
        // Stops at the chunk's real length, so padding never reaches the blender.
        for (int position = 0; position < chunk.length; ++position) {
            blender.Add(chunk, output, position, weights[position]);
            if (const std::int64_t frame = chunk.start + position; frame < schedule.FinishedAfter(index))
                inference.on_frame(frame, blender.Finish(frame));
        }
        inference.on_chunk_done(static_cast<float>(index + 1) / static_cast<float>(schedule.Count()));
    }
}

} // namespace zqm::dml
