#include "services/Keys.h"

#include "platform/Crypto.h"
#include "platform/WholeFile.h"
#include "services/StateFolder.h"

#include <cerrno>
#include <stdexcept>

namespace fs = std::filesystem;

namespace services {

namespace {

constexpr std::size_t kKeyBytes = 32;

fs::path KeyFile(const fs::path& state_folder, const std::string& name) {
    return state_folder / "keys" / name;
}

} // namespace

std::optional<std::string> ReadKeptKey(const fs::path& state_folder, const std::string& name) {
    auto kept = platform::ReadWholeFile(KeyFile(state_folder, name));
    if (!kept || kept->size() != kKeyBytes)
        return std::nullopt;
    return kept;
}

std::string KeptKey(const fs::path& state_folder, const std::string& name) {
    if (auto kept = ReadKeptKey(state_folder, name))
        return std::move(*kept);
    const fs::path file = KeyFile(state_folder, name);
    std::string key = platform::RandomBytes(kKeyBytes);
    if (!platform::ReplacePrivateFile(file, key))
        throw std::runtime_error(WhyNotWritten(file, errno));
    return key;
}

std::string InstallerSigningKey(const fs::path& state_folder) {
    return KeptKey(state_folder, "installer");
}

platform::Deployment MakeDeployment(const fs::path& state_folder, const std::string& base_url) {
    const auto hex = [&](const char* name) { return platform::ToHex(KeptKey(state_folder, name)); };
    return {
        .account_server = base_url,
        .api_server = base_url,
        .script_server = base_url,
        .installer_server = base_url,
        .analytics_server = base_url,
        .geolocation_server = base_url,
        .ga_measurement_id = "G-LOCAL00000",
        .ga_api_secret = hex("analytics").substr(0, 22),
        .client_config_key = hex("client-config"),
        .client_config_iv = hex("client-config-iv").substr(0, platform::kAesBlockBytes),
        .login_key = hex("login"),
        .model_key = hex("model"),
        .installer_public_key = platform::ToBase64(platform::PublicKeyOf(InstallerSigningKey(state_folder))),
    };
}

} // namespace services
