#include "services/UpdateRoutes.h"

#include "platform/Crypto.h"
#include "platform/WholeFile.h"
#include "services/Keys.h"

namespace fs = std::filesystem;

namespace services {
namespace {

constexpr char kUpToDate[] = R"({"forceUpdate":false,"version":")" SONARO_VERSION R"(","date":"","remark":""})";

Reply SignedInstaller(const fs::path& state_folder) {
    const auto program = platform::ReadWholeFile(state_folder / "installer");
    if (!program)
        return Reply::Status(404);
    return {.body = *program + platform::Sign(InstallerSigningKey(state_folder), *program),
            .content_type = "application/octet-stream"};
}

} // namespace

void AddUpdateRoutes(Server& server, const Site& site) {
    server.Get(kUpdateDescriptionPath, [folder = site.state_folder](const Request&) {
        return Reply::Json(platform::ReadWholeFile(folder / "update.json").value_or(kUpToDate));
    });
    server.Get(kInstallerPath, [folder = site.state_folder](const Request&) { return SignedInstaller(folder); });
}

} // namespace services
