/*
 * Completes a task's run options in one pass: blank texts get their defaults, the device is
 * settled, and a tuning chosen by mode, processor threads and memory fills the numbers still open.
 * Numbers the caller has set win over the tuning, while the mix mode is worked out anew from the
 * task's mode. What neither side sets keeps its open value and is left to the worker.
 */
#include "tasks/SdkRunOptions.h"

#include "platform/Memory.h"
#include "tasks/ModelTypeInfo.h"

#include <QThread>

#include <algorithm>

namespace {

constexpr int kChunkSamples = 352800;
constexpr int kSixStemChunkSamples = 588800;

/// The defaults leave the choice to the worker.
struct Tuning {
    int threads = 0;
    int streams = 0;
    int chunkSamples = -1;
    int workerThreads = -1;
    int overlap = -1;
};

int modestWorkerThreads(const MachineProfile& machine) {
    return std::clamp(machine.processorThreads / 4, 1, 2);
}

Tuning processorTier(const MachineProfile& machine) {
    const int threads = machine.processorThreads;
    const auto memoryAtMost = [&](int gib) { return machine.memoryGiB > 0 && machine.memoryGiB <= gib; };
    // Little memory lowers the tier even with many threads, while unknown memory (0) does not: 16
    // threads with 16 GiB get 8 threads, 4 streams and 2 worker threads, but with 32 GiB they get
    // 16, 5 and 4.
    if (threads <= 8 || memoryAtMost(16))
        return {std::min(threads, 8), std::clamp(threads / 2, 2, 4), kChunkSamples, 2};
    if (threads <= 12 || memoryAtMost(24))
        return {std::min(threads, 12), std::clamp(threads / 3, 3, 6), kChunkSamples, 3};
    return {std::min(threads, 16), std::clamp(threads / 3, 4, 8), kChunkSamples, std::clamp(threads / 4, 2, 4)};
}

Tuning processorTuning(int modelType, const MachineProfile& machine) {
    if (modelType == ModelType::RuvidRemover)
        return processorTier(machine);
    if (usesSixStemModel(modelType))
        return {.chunkSamples = kSixStemChunkSamples, .workerThreads = 0};
    if (modelType == ModelType::LeadBackSplitter || modelType == ModelType::EchoReverbRemover)
        return {.chunkSamples = kChunkSamples, .workerThreads = modestWorkerThreads(machine)};
    return {};
}

Tuning dmlTuning(int modelType, const MachineProfile& machine) {
    const int workerThreads =
        modelType == ModelType::RuvidRemover ? 2 : processorTuning(modelType, machine).workerThreads;
    return {.workerThreads = workerThreads, .overlap = usesSplitMode(modelType) ? 1 : -1};
}

void applyTuning(const Tuning& tuning, SdkRunOptions& options) {
    if (options.num_threads <= 0 && tuning.threads > 0)
        options.num_threads = tuning.threads;
    if (options.num_streams.trimmed().toUpper() == "AUTO" && tuning.streams > 0)
        options.num_streams = QString::number(tuning.streams);
    if (options.chunk_size < 0)
        options.chunk_size = tuning.chunkSamples;
    // Here 0 is a real choice, as the six-stem tuning makes it, so just a negative number counts
    // as open; for `num_threads` 0 itself is open.
    if (options.worker_threads < 0)
        options.worker_threads = tuning.workerThreads;
    if (options.num_overlap < 0)
        options.num_overlap = tuning.overlap;
}

/// The four instrument removers take their second track from the mixes, and any six-stem task serves them all.
QString mixMode(int modelType, const QString& requested) {
    if (!usesSixStemModel(modelType))
        return {};
    return requested.isEmpty() || requested.toLower() == "stems_only" ? "stems_and_mix4" : requested;
}

} // namespace

MachineProfile MachineProfile::measure(const QString& defaultDevice) {
    const auto memory = platform::QueryMemory();
    // The shift rounds down, so 15.9 GiB counts as 15. The lower bound of 1 keeps a machine with
    // less than 1 GiB from passing for one of unknown memory.
    const int memoryGiB = memory ? std::max(1, static_cast<int>(memory->total_bytes >> 30)) : 0;
    return {defaultDevice, std::max(1, QThread::idealThreadCount()), memoryGiB};
}

SdkRunOptions completeRunOptions(int modelType, SdkRunOptions options, const MachineProfile& machine) {
    const SdkRunOptions defaults;
    if (options.output_format.isEmpty())
        options.output_format = defaults.output_format;
    if (options.device.isEmpty())
        options.device = modelType == ModelType::NoiseRemover ? "cpu" : machine.defaultDevice;
    if (options.performance_hint.isEmpty())
        options.performance_hint = defaults.performance_hint;
    if (options.num_streams.trimmed().isEmpty())
        options.num_streams = defaults.num_streams;
    options.sw6_mix_mode = mixMode(modelType, options.sw6_mix_mode);

    // Has to come last: the device decides which tuning applies, and a blank stream count must
    // have become "AUTO" by now to be replaced by a number.
    applyTuning(options.runsOnDml() ? dmlTuning(modelType, machine) : processorTuning(modelType, machine), options);
    return options;
}
