#pragma once

#include "tasks/client/Types.h"

#include <filesystem>

namespace zqm::sdk {

/// Reports the first adapter with at least 4096 MB, or else the largest one.
AccelerationSupport ProbeD3d12Acceleration();

struct AutoDeviceSelection {
    std::string device = "cpu";
    /// For the log.
    std::string reason;
    bool dml_available = false;
    std::uint64_t dedicated_vram_mb = 0;
};

/// What the device "auto" means for the request: "dml" when model, worker, model file and adapter all allow it.
AutoDeviceSelection SelectAutoDevice(const StartRequest& request, const std::filesystem::path& exe_dir);

} // namespace zqm::sdk
