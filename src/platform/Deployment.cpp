/*
 * Finds, reads and writes the deployment settings as a flat JSON object. One table pairs each JSON
 * key with a member of Deployment, and both reading and writing walk it, so the two directions
 * agree on the names.
 */
#include "platform/Deployment.h"

#include "platform/Environment.h"
#include "platform/Folders.h"
#include "platform/WholeFile.h"

#include <nlohmann/json.hpp>

#include <array>

namespace platform {
namespace {

struct Setting {
    const char* key;
    std::string Deployment::*field;
};

// A new field needs an entry here, or it is neither read nor written. The order is also that of
// the keys in ToJson's output, which ordered_json preserves.
constexpr std::array kSettings{
    Setting{"accountServer", &Deployment::account_server},
    Setting{"apiServer", &Deployment::api_server},
    Setting{"scriptServer", &Deployment::script_server},
    Setting{"installerServer", &Deployment::installer_server},
    Setting{"analyticsServer", &Deployment::analytics_server},
    Setting{"geolocationServer", &Deployment::geolocation_server},
    Setting{"gaMeasurementId", &Deployment::ga_measurement_id},
    Setting{"gaApiSecret", &Deployment::ga_api_secret},
    Setting{"clientConfigKey", &Deployment::client_config_key},
    Setting{"clientConfigIv", &Deployment::client_config_iv},
    Setting{"loginKey", &Deployment::login_key},
    Setting{"modelKey", &Deployment::model_key},
    Setting{"installerPublicKey", &Deployment::installer_public_key},
};

} // namespace

std::filesystem::path DeploymentFile() {
    const std::filesystem::path named = EnvironmentValue("SONARO_DEPLOYMENT");
    return named.empty() ? ExecutableFolder() / "deployment.json" : named;
}

Deployment ReadDeployment(const std::filesystem::path& file) {
    // With exceptions off, a missing file or malformed text yields a discarded value. On that, as
    // on anything but an object, find returns end(), so every field stays empty.
    const auto json = nlohmann::json::parse(ReadWholeFile(file).value_or(""), nullptr, false);
    Deployment deployment;
    for (const auto& [key, field] : kSettings) {
        if (const auto value = json.find(key); value != json.end() && value->is_string())
            deployment.*field = value->get<std::string>();
    }
    return deployment;
}

std::string ToJson(const Deployment& deployment) {
    nlohmann::ordered_json json;
    for (const auto& [key, field] : kSettings)
        json[key] = deployment.*field;
    // Unlike the parse above, dump throws when a string is not valid UTF-8.
    return json.dump(2) + '\n';
}

} // namespace platform
