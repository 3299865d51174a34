#include "services/LocalServices.h"

#include "platform/Environment.h"
#include "platform/Folders.h"
#include "platform/WholeFile.h"
#include "services/AccountRoutes.h"
#include "services/Keys.h"
#include "services/ModelRoutes.h"
#include "services/StartupRoutes.h"
#include "services/StateFolder.h"
#include "services/UpdateRoutes.h"

#include <cerrno>
#include <stdexcept>

namespace fs = std::filesystem;

namespace services {
namespace {

int LastPort(const fs::path& state_folder) {
    const auto text = platform::ReadWholeFile(state_folder / "port");
    return static_cast<std::uint16_t>(platform::ParseUnsigned(text.value_or("")).value_or(0));
}

void Publish(const fs::path& file, const std::string& text) {
    if (!platform::ReplacePrivateFile(file, text))
        throw std::runtime_error(WhyNotWritten(file, errno));
}

} // namespace

LocalServices::LocalServices(const fs::path& state_folder, int port)
    : server_(port > 0 ? port : LastPort(state_folder)),
      site_{fs::absolute(state_folder), MakeDeployment(state_folder, server_.Url())} {
    if (port > 0 && server_.Port() != port)
        throw std::runtime_error("Cannot listen on port " + std::to_string(port) + '.');
    AddRoutes();
    Publish(state_folder / "port", std::to_string(server_.Port()));
    Publish(state_folder / "deployment.json", platform::ToJson(site_.deployment));
}

void LocalServices::AddRoutes() {
    AddStartupRoutes(server_, site_);
    AddAccountRoutes(server_, site_);
    AddModelRoutes(server_, site_, platform::ExecutableFolder().parent_path() / "models");
    AddUpdateRoutes(server_, site_);
    AddInstanceProofRoute(server_, site_.state_folder);
}

} // namespace services
