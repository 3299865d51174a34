#pragma once

#include "platform/Deployment.h"

namespace services {

/// The services' key of that name, made on first use and kept in the state folder: 32 random bytes.
std::string KeptKey(const std::filesystem::path& state_folder, const std::string& name);

/// The private key that signs installers.
std::string InstallerSigningKey(const std::filesystem::path& state_folder);

/// The settings that point the programs at services which listen at `base_url`.
platform::Deployment MakeDeployment(const std::filesystem::path& state_folder, const std::string& base_url);

} // namespace services
