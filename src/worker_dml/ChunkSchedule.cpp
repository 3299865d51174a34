/*
 * Works out where chunks start, how many there are and how much each of their frames counts. The
 * constructor fixes step and count, and the other methods derive their answers from these, so they
 * can be called in any order.
 */
#include "worker_dml/ChunkSchedule.h"

#include "worker/SplitError.h"

#include <algorithm>

namespace zqm::dml {
namespace {

int FadeFrames(int length) {
    return length / 10;
}

} // namespace

std::vector<float> MakeOverlapWindow(int length, int num_overlap) {
    std::vector<float> window(length, 1.0f);
    const int fade = FadeFrames(length);
    // A fade of one frame would divide by zero below.
    if (num_overlap > 1 && fade > 1) {
        for (int i = 0; i < fade; ++i)
            window[i] = window[length - 1 - i] = static_cast<float>(i) / static_cast<float>(fade - 1);
    }
    return window;
}

ChunkSchedule::ChunkSchedule(std::int64_t frames, int chunk_frames, int num_overlap, Tail tail)
    : frames_(frames), chunk_frames_(chunk_frames), num_overlap_(num_overlap), tail_(tail) {
    if (frames < 1 || chunk_frames < 1 || num_overlap < 1)
        throw SplitError("Invalid chunked inference arguments.");

    if (tail == Tail::cut)
        chunk_frames_ = static_cast<int>(std::min<std::int64_t>(frames, chunk_frames));
    step_ = std::max(1, chunk_frames_ / num_overlap);
    // Take 10 frames, chunks of 4 and an overlap of 2, so a step of 2. With a cut tail chunks
    // start at 0, 2, 4 and 6, while a padded one adds a start at 8.
    const std::int64_t starts_below = tail == Tail::cut ? frames - chunk_frames_ + step_ : frames;
    count_ = (starts_below + step_ - 1) / step_;
}

Chunk ChunkSchedule::At(std::int64_t index) const {
    const std::int64_t start = index * step_;
    const int length = static_cast<int>(std::min<std::int64_t>(chunk_frames_, frames_ - start));
    return {start, length, tail_ == Tail::cut ? length : chunk_frames_};
}

std::vector<float> ChunkSchedule::Weights(std::int64_t index) const {
    std::vector<float> weights = MakeOverlapWindow(chunk_frames_, num_overlap_);
    weights.resize(At(index).tensor_frames);
    const std::ptrdiff_t flat = std::min<std::ptrdiff_t>(FadeFrames(chunk_frames_), std::ssize(weights));
    // The fade starts at weight 0, and no other chunk covers the song's first frame, so its mask
    // would be lost.
    if (index == 0)
        std::fill_n(weights.begin(), flat, 1.0f);
    if (index == count_ - 1)
        std::fill_n(weights.rbegin(), flat, 1.0f);
    return weights;
}

} // namespace zqm::dml
