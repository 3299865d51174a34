#pragma once

#include <cstdint>
#include <vector>

namespace zqm::dml {

/// All 1, except that overlapping chunks fade in and out over a tenth of their length.
std::vector<float> MakeOverlapWindow(int length, int num_overlap);

/// The frames of a spectrogram that go into one run of a model.
struct Chunk {
    std::int64_t start = 0;
    int length = 0;
    /// The frames in the model's tensors; those beyond `length` are zero padding.
    int tensor_frames = 0;
};

/// How a spectrogram is cut into chunks, and how much each frame of each chunk counts.
class ChunkSchedule {
public:
    enum class Tail {
        /// Every tensor is equally long, and a chunk starts at every step up to the last frame.
        padded,
        /// The first chunk that reaches the last frame is the last, and its tensor ends there.
        cut,
    };

    ChunkSchedule(std::int64_t frames, int chunk_frames, int num_overlap, Tail tail);

    std::int64_t Frames() const { return frames_; }
    int ChunkFrames() const { return chunk_frames_; }
    bool Overlaps() const { return step_ < chunk_frames_; }
    std::int64_t Count() const { return count_; }
    Chunk At(std::int64_t index) const;

    /// Frames before this one are in no chunk after the given one.
    std::int64_t FinishedAfter(std::int64_t index) const { return index + 1 < count_ ? (index + 1) * step_ : frames_; }

    /// The overlap window, held flat at the two ends of the spectrogram.
    std::vector<float> Weights(std::int64_t index) const;

private:
    std::int64_t frames_;
    int chunk_frames_;
    int num_overlap_;
    Tail tail_;
    int step_;
    std::int64_t count_;
};

} // namespace zqm::dml
