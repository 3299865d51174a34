#pragma once

#include "platform/Deployment.h"
#include "services/Server.h"

namespace services {

/// What a group of routes is given to set itself up. Routes copy what they need of it.
struct Site {
    std::filesystem::path state_folder;
    platform::Deployment deployment;
};

/// Stands in for every web service, on this machine alone. Once constructed it listens, and "deployment.json" in the
/// state folder points at it. Throws std::runtime_error when it cannot start.
class LocalServices {
public:
    /// Port 0 means the one of the last run, or else any.
    explicit LocalServices(const std::filesystem::path& state_folder, int port = 0);

    const Site& site() const { return site_; }
    Server& server() { return server_; }

private:
    void AddRoutes();

    Server server_;
    Site site_;
};

} // namespace services
