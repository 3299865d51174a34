#include "services/StartupRoutes.h"

#include "platform/Crypto.h"
#include "platform/WholeFile.h"

#include <nlohmann/json.hpp>

namespace services {
namespace {

constexpr auto kEditionConfig =
#include "EditionConfig.inc"
    ;

Reply ClientConfig(const Site& site) {
    const std::string config =
        platform::ReadWholeFile(site.state_folder / "client-config.json").value_or(kEditionConfig);
    const std::string key = site.deployment.client_config_key.substr(0, platform::kAesKeyBytes);
    const std::string cipher = platform::EncryptAesCbc(key, site.deployment.client_config_iv, config);
    return Reply::Json(nlohmann::json{{"data", platform::ToBase64(cipher)}}.dump());
}

} // namespace

void AddStartupRoutes(Server& server, const Site& site) {
    server.Post("/cliconf/sonaro", [site](const Request&) { return ClientConfig(site); });
    server.Get("/json", [](const Request&) { return Reply::Json(R"({"country":"ZZ","city":"Localhost"})"); });
    server.Post("/mp/collect", [](const Request&) { return Reply{.status = 204}; });
}

} // namespace services
