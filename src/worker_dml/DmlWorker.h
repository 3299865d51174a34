#pragma once

#include "worker/ModelRegistry.h"
#include "worker/WorkerHost.h"

namespace zqm::dml {

/// Null for the noise remover, which does not run on DirectML.
std::unique_ptr<IAudioSplitter> CreateDmlSplitter(ModelKind kind);

/// The caller's `chunk_size` when it is above 0, else as long a chunk as the best graphics adapter's memory allows.
int SelectAdaptiveChunkSize(ModelKind kind, int chunk_size);

/// What makes the host `brisvane`.
WorkerProfile DmlWorkerProfile();

} // namespace zqm::dml
