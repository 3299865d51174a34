#include "worker_dml/MaskModel.h"

#include "worker_dml/ChunkedInference.h"
#include "worker_dml/DmlStftProcessor.h"
#include "worker_dml/MelBands.h"

#include <algorithm>
#include <utility>

namespace zqm::dml {
namespace {

/// Small enough for a block of every source to be still in the cache when the observer reads it.
constexpr std::int64_t kBlockFrames = 16384;

class MaskPass {
public:
    MaskPass(std::span<const float> audio, const MaskContract& contract, const InferenceObserver& observer)
        : contract_(contract),
          observer_(observer),
          unsent_mixture_(audio),
          stft_(audio, contract.hop_length, contract.sources),
          schedule_(stft_.FrameCount(), contract.chunk_frames, contract.num_overlap, contract.tail),
          spectra_(static_cast<std::size_t>(schedule_.ChunkFrames()) * kFeatureDim),
          blocks_(contract.sources) {}

    InferenceTimings Run() {
        const Clock::time_point start = lap_start_;
        RunChunkedInference({
            .schedule = schedule_,
            .sources = contract_.sources,
            .output_dim = contract_.output_dim,
            .declick_frames = contract_.declick_frames,
            .run_model = [this](const Chunk& chunk) { return RunModel(chunk); },
            .on_frame = [this](std::int64_t frame, std::span<const float> masks) { Synthesise(frame, masks); },
            .on_chunk_done = observer_.on_progress,
        });
        for (int source = 0; source < contract_.sources; ++source)
            stft_.Finish(source, blocks_[source]);
        SendBlock();
        timings_.total = Clock::now() - start;
        return timings_;
    }

private:
    using Clock = std::chrono::steady_clock;

    /// The time since the previous lap.
    Clock::duration Lap() {
        const Clock::time_point now = Clock::now();
        return now - std::exchange(lap_start_, now);
    }

    std::span<float> SpectrumOf(std::int64_t frame) {
        return std::span(spectra_).subspan(frame % schedule_.ChunkFrames() * kFeatureDim, kFeatureDim);
    }

    std::span<const float> RunModel(const Chunk& chunk) {
        observer_.check_stop();
        timings_.aggregate += Lap();
        for (; frames_analysed_ < chunk.start + chunk.length; ++frames_analysed_)
            stft_.Forward(frames_analysed_, SpectrumOf(frames_analysed_));
        timings_.stft += Lap();
        FillInput(chunk);
        timings_.transpose += Lap();
        const std::size_t frames = chunk.tensor_frames;
        const std::span<const float> output = contract_.run(input_, frames * contract_.sources * contract_.output_dim);
        timings_.onnx += Lap();
        return output;
    }

    void FillInput(const Chunk& chunk) {
        const std::size_t dim = contract_.input_dim;
        input_.resize(chunk.length * dim);
        for (int position = 0; position < chunk.length; ++position) {
            const std::span<const float> spectrum = SpectrumOf(chunk.start + position);
            const std::span<float> row = std::span(input_).subspan(position * dim, dim);
            if (dim == kGatheredDim)
                GatherMelBands(spectrum, row);
            else
                std::ranges::copy(spectrum, row.begin());
        }
        input_.resize(chunk.tensor_frames * dim, 0.0f);
    }

    void Synthesise(std::int64_t frame, std::span<const float> masks) {
        timings_.aggregate += Lap();
        for (int source = 0; source < contract_.sources; ++source) {
            stft_.ApplyMask(source, SpectrumOf(frame),
                            ByBin(masks.subspan(source * contract_.output_dim, contract_.output_dim)));
            timings_.mask += Lap();
            stft_.Inverse(source, blocks_[source]);
            timings_.istft += Lap();
        }
        if (StereoFrames(blocks_.front()) >= kBlockFrames)
            SendBlock();
    }

    std::span<const float> ByBin(std::span<const float> mask) {
        if (mask.size() == kFeatureDim)
            return mask;
        AverageMelBands(mask, averaged_mask_);
        return averaged_mask_;
    }

    void SendBlock() {
        const std::size_t samples = blocks_.front().size();
        observer_.on_block({unsent_mixture_.first(samples), blocks_});
        unsent_mixture_ = unsent_mixture_.subspan(samples);
        for (std::vector<float>& block : blocks_)
            block.clear();
        Lap();
    }

    const MaskContract& contract_;
    const InferenceObserver& observer_;
    std::span<const float> unsent_mixture_;
    DmlStftProcessor stft_;
    const ChunkSchedule schedule_;
    /// The mixture's latest chunk of frames, in a ring.
    std::vector<float> spectra_;
    std::int64_t frames_analysed_ = 0;
    std::vector<float> input_;
    std::vector<float> averaged_mask_ = std::vector<float>(kFeatureDim);
    std::vector<std::vector<float>> blocks_;
    InferenceTimings timings_;
    Clock::time_point lap_start_ = Clock::now();
};

} // namespace

InferenceTimings SeparateByMasks(std::span<const float> audio, const MaskContract& contract,
                                 const InferenceObserver& observer) {
    return MaskPass(audio, contract, observer).Run();
}

} // namespace zqm::dml
