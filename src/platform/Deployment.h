#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// The addresses and keys of one installation. An empty address means that the service is absent.
struct Deployment {
    std::string account_server;
    std::string api_server;
    std::string script_server;
    std::string installer_server;
    std::string analytics_server;
    std::string geolocation_server;
    std::string ga_measurement_id;
    std::string ga_api_secret;
    std::string client_config_key;
    std::string client_config_iv;
    std::string login_key;
    std::string model_key;
    std::string installer_public_key; ///< Base64 of the raw Ed25519 key.
};

/// The file that SONARO_DEPLOYMENT names, else "deployment.json" beside the executable.
std::filesystem::path DeploymentFile();

/// What is missing, unreadable or not a string is empty.
Deployment ReadDeployment(const std::filesystem::path& file = DeploymentFile());

std::string ToJson(const Deployment& deployment);

} // namespace platform
