#include "worker_dml/DmlStemSplitterModel.h"

#include "worker/WorkerLog.h"
#include "worker_dml/DmlStftProcessor.h"

#include <fmt/core.h>

#include <algorithm>

namespace zqm::dml {
namespace {

using Config = StemSplitterConfig;

constexpr SessionSetup kStemSplitterSession{
    .log_id = "ZqmDmlStemSplitter", .input_name = "input", .output_name = "masks", .keeps_arena_on_directml = true};

void LogTimings(const InferenceTimings& timings) {
    worker_file_logger().Info(fmt::format("[DML][stem-splitter] timings total={:.1f} ms, stft={:.1f} ms, "
                                          "transpose={:.1f} ms, onnx={:.1f} ms, mask={:.1f} ms, istft={:.1f} ms, "
                                          "aggregate={:.1f} ms",
                                          timings.total.count(), timings.stft.count(), timings.transpose.count(),
                                          timings.onnx.count(), timings.mask.count(), timings.istft.count(),
                                          timings.aggregate.count()));
}

} // namespace

DmlStemSplitterModel::DmlStemSplitterModel(const SplitterParams& params)
    : params_(params), wisdom_(params.fftw_wisdom_file), session_(kStemSplitterSession, params) {}

void DmlStemSplitterModel::Separate(std::span<const float> audio, const InferenceObserver& observer) {
    const auto run = [this](std::span<const float> input, std::size_t expected) {
        return RequireElementCount(session_.RunFrames(input, kFeatureDim), expected, "DML stem-splitter");
    };
    const MaskContract contract{.hop_length = Config::hop_length,
                                .sources = Config::stem_count,
                                .input_dim = kFeatureDim,
                                .output_dim = kFeatureDim,
                                .chunk_frames = params_.chunk_size / Config::hop_length,
                                .num_overlap = std::max(1, params_.num_overlap),
                                .declick_frames = DeclickFramesOf(params_),
                                .run = run};

    InferenceObserver of_chunks = observer;
    of_chunks.on_progress = [&](float fraction) { observer.on_progress(0.15f + 0.55f * fraction); };
    const InferenceTimings timings = SeparateByMasks(audio, contract, of_chunks);
    for (int stem = 1; stem <= Config::stem_count; ++stem)
        observer.on_progress(0.7f + 0.25f * static_cast<float>(stem) / Config::stem_count);
    observer.on_progress(1.0f);
    LogTimings(timings);
}

} // namespace zqm::dml
