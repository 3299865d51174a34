/*
 * Turns a start command into a job for the worker host. The model name gives the kind, and the
 * kind decides the splitter and how the chunk size is found. Several parameters are set here
 * whatever the command asked for, and a command that cannot be carried out ends in a SplitError.
 */
#include "worker_cpu/CpuWorker.h"

#include "worker/SplitError.h"
#include "worker_cpu/NoiseRemover.h"
#include "worker_dml/DmlStemSplitterModel.h"
#include "worker_dml/DmlWorker.h"
#include "worker_dml/VocalsModels.h"

#include <limits>

namespace zqm::cpu {
namespace {

// An explicit chunk size wins over a count of frames, and a fixed default per kind stands in when
// neither is positive. The result is in samples, or -1 for the two kinds that ignore the command's
// sizes.
int ChunkSizeOf(ModelKind kind, const StartCommand& command) {
    if (kind == ModelKind::reverb_remover || kind == ModelKind::noise_remover)
        return -1;
    if (command.params.chunk_size > 0)
        return command.params.chunk_size;

    const bool stems = kind == ModelKind::stem_splitter;
    if (command.chunk_frames <= 0)
        return stems ? 588800 : 352800;
    const int hop_length = stems ? dml::StemSplitterConfig::hop_length : dml::kVocalsHopLength;
    // Dividing the limit keeps the test itself from overflowing, which the product below could do.
    if (command.chunk_frames > std::numeric_limits<int>::max() / hop_length)
        throw SplitError("chunk_frames is too large.");
    return command.chunk_frames * hop_length;
}

PreparedJob PrepareJob(const StartCommand& command) {
    const std::optional<ModelKind> kind = FindModelKind(command.model);
    if (!kind)
        throw SplitError("Unsupported model: " + command.model);

    SplitterParams params = command.params;
    params.model_xml_path = ResolveModelFile(command.model_dir_or_xml, ".onnx");
    params.chunk_size = ChunkSizeOf(*kind, command);
    // With an overlap of 1, chunks lie end to end and nothing is blended, so the declick frames
    // have to smooth the seams.
    params.num_overlap = 1;
    params.declick_frames = dml::kDefaultDeclickFrames;
    params.device = "CPU";
    // Makes PlanDmlMemory return a plan that exceeds the budget instead of throwing.
    params.last_resort = true;
    if (kind == ModelKind::noise_remover)
        return {std::make_unique<NoiseRemoverSplitter>(), params};
    return {dml::CreateDmlSplitter(*kind), params};
}

} // namespace

WorkerProfile CpuWorkerProfile() {
    return {
        .prepare_job = PrepareJob,
        .answers_bad_commands = false,
        .failed_job_exit_code = 0,
        .transport_failed_prefix = "IPC transport initialization failed: ",
        .command_received_prefix = "IPC command received: ",
        .unknown_command_prefix = "Unknown command ignored. cmd=",
        .channel_closed_text = "Command channel closed while inference still running. Exiting immediately.",
        .set_params_failed_text = "SetParams failed.",
        .exception_prefix = "Unhandled exception: ",
        .unknown_exception_text = "Unhandled unknown exception.",
    };
}

} // namespace zqm::cpu
