#pragma once

#include "services/LocalServices.h"

namespace services {

/// The model list, and a package for each "<slug>/model.onnx" in the folder: a ZIP of that file for the CPU, and of
/// its encrypted "model.dat" for a graphics adapter.
void AddModelRoutes(Server& server, const Site& site, const std::filesystem::path& models_folder);

} // namespace services
