#pragma once

#include "worker/WorkerHost.h"

namespace zqm::cpu {

/// What makes the host `quarnel`: all five models on the CPU provider, without overlap.
WorkerProfile CpuWorkerProfile();

} // namespace zqm::cpu
