#pragma once

#include "platform/Deployment.h"

#include <optional>

namespace services {

/// The services' key of that name, made on first use and kept in the state folder: 32 random bytes.
std::string KeptKey(const std::filesystem::path& state_folder, const std::string& name);

/// The same key as it is kept, or nothing when it is missing or unreadable. Makes nothing: only the services that hold
/// the folder's lock may make a key, or they could serve one that is no longer the file's.
std::optional<std::string> ReadKeptKey(const std::filesystem::path& state_folder, const std::string& name);

/// The private key that signs installers.
std::string InstallerSigningKey(const std::filesystem::path& state_folder);

/// The settings that point the programs at services which listen at `base_url`.
platform::Deployment MakeDeployment(const std::filesystem::path& state_folder, const std::string& base_url);

} // namespace services
