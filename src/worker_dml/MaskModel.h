#pragma once

#include "worker/IAudioSplitter.h"
#include "worker_dml/ChunkSchedule.h"

#include <chrono>
#include <functional>
#include <span>
#include <vector>

namespace zqm::dml {

/// A stretch of a song and what the model made of it, all interleaved stereo of one length.
struct SeparatedBlock {
    std::span<const float> mixture;
    std::span<const std::vector<float>> sources;
};

struct InferenceObserver {
    /// The blocks follow one another and make up exactly the input.
    std::function<void(const SeparatedBlock& block)> on_block;
    std::function<void(float fraction)> on_progress;
    /// Throws to cancel. Called before each run of the model.
    std::function<void()> check_stop;
};

/// A loaded model that separates by masking a stereo spectrogram. It keeps nothing from one stretch to the next.
class MaskModel {
public:
    virtual ~MaskModel() = default;

    /// `audio` is interleaved stereo at 44100 Hz.
    virtual void Separate(std::span<const float> audio, const InferenceObserver& observer) = 0;
};

inline constexpr int kDefaultDeclickFrames = 4;

inline int DeclickFramesOf(const SplitterParams& params) {
    return params.declick_frames > 0 ? params.declick_frames : kDefaultDeclickFrames;
}

/// How a mask model wants to be fed and read.
struct MaskContract {
    int hop_length = 0;
    int sources = 1;
    /// kFeatureDim for frames of bins, kGatheredDim for frames of mel-band entries.
    int input_dim = 0;
    int output_dim = 0;

    int chunk_frames = 0;
    int num_overlap = 1;
    int declick_frames = 0;
    ChunkSchedule::Tail tail = ChunkSchedule::Tail::padded;

    /// Runs the model on whole frames, and throws unless the output has `expected` elements.
    std::function<std::span<const float>(std::span<const float> input, std::size_t expected)> run;
};

struct InferenceTimings {
    using Milliseconds = std::chrono::duration<double, std::milli>;

    /// `aggregate` is the blending of chunks; `total` includes the observer's time.
    Milliseconds total{}, stft{}, transpose{}, onnx{}, mask{}, istft{}, aggregate{};
};

/// Transform, chunks, masks and inverse transform in one pass, in memory that does not grow with the audio. Progress is
/// the fraction of the chunks that is done.
InferenceTimings SeparateByMasks(std::span<const float> audio, const MaskContract& contract,
                                 const InferenceObserver& observer);

} // namespace zqm::dml
