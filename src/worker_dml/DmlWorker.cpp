#include "worker_dml/DmlWorker.h"

#include "platform/GraphicsAdapters.h"
#include "worker/SplitError.h"
#include "worker_dml/ReverbRemover.h"
#include "worker_dml/StemSplitter.h"
#include "worker_dml/VocalsSplitters.h"

#include <algorithm>
#include <array>

namespace zqm::dml {
namespace {

struct VideoMemoryClass {
    std::uint64_t from_mb;
    int stem_chunk_size;
    int vocals_chunk_size;
};

constexpr std::array kVideoMemoryClasses{
    VideoMemoryClass{15360, 588800, 485100},
    VideoMemoryClass{10240, 409600, 352800},
    VideoMemoryClass{6144, 307200, 264600},
    VideoMemoryClass{0, 262144, 176400},
};

const VideoMemoryClass& ClassOfBestAdapter() {
    std::uint64_t best_mb = 0;
    for (const platform::GraphicsAdapter& adapter : platform::GraphicsAdapters())
        best_mb = std::max(best_mb, adapter.dedicated_vram_mb);
    return *std::ranges::find_if(kVideoMemoryClasses, [&](const auto& row) { return best_mb >= row.from_mb; });
}

PreparedJob PrepareJob(const StartCommand& command) {
    const std::optional<ModelKind> kind = FindModelKind(command.model);
    if (!kind || kind == ModelKind::noise_remover)
        throw SplitError("Unsupported DML model: " + command.model);

    SplitterParams params = command.params;
    if (kind == ModelKind::reverb_remover && params.chunk_size > 0)
        throw SplitError(command.model + " with --device dml does not accept chunk_size.");
    params.model_xml_path = ResolveModelFile(command.model_dir_or_xml, ".dat");
    params.chunk_size = kind == ModelKind::reverb_remover ? -1 : SelectAdaptiveChunkSize(*kind, params.chunk_size);
    params.num_overlap = std::max(1, params.num_overlap);
    params.declick_frames = DeclickFramesOf(params);
    params.num_threads = 0;
    params.fftw_wisdom_file = "fftw_wisdom.txt";
    return {CreateDmlSplitter(*kind), params};
}

} // namespace

std::unique_ptr<IAudioSplitter> CreateDmlSplitter(ModelKind kind) {
    switch (kind) {
    case ModelKind::stem_splitter:
        return std::make_unique<BsRoformerSw6StreamDmlSplitter>();
    case ModelKind::audio_track_separation:
        return std::make_unique<BsRoformerEp368Sdr129628DmlSplitter>();
    case ModelKind::lead_backing_vocals:
        return std::make_unique<LeadBackingVocalsDmlSplitter>();
    case ModelKind::reverb_remover:
        return std::make_unique<ReverbRemoverDmlSplitter>();
    case ModelKind::noise_remover:
        break;
    }
    return nullptr;
}

int SelectAdaptiveChunkSize(ModelKind kind, int chunk_size) {
    if (chunk_size > 0)
        return chunk_size;
    const VideoMemoryClass& memory = ClassOfBestAdapter();
    return kind == ModelKind::stem_splitter ? memory.stem_chunk_size : memory.vocals_chunk_size;
}

WorkerProfile DmlWorkerProfile() {
    return {
        .prepare_job = PrepareJob,
        .answers_bad_commands = true,
        .failed_job_exit_code = 1,
        .transport_failed_prefix = "DML IPC transport initialization failed: ",
        .command_received_prefix = "DML IPC command received: ",
        .unknown_command_prefix = "Unknown command: ",
        .channel_closed_text = "DML command channel closed while inference still running. Exiting immediately.",
        .set_params_failed_text = "SetParams failed for DML worker.",
        .exception_prefix = "Unhandled DML exception: ",
        .unknown_exception_text = "Unhandled unknown DML exception.",
    };
}

} // namespace zqm::dml
