#pragma once

#include "services/LocalServices.h"

namespace services {

inline constexpr char kUpdateDescriptionPath[] = "/download-software/updates/sonaro-win.json";
inline constexpr char kInstallerPath[] = "/download-software/sonaro-win.exe";

/// The update description is the state folder's "update.json"; without one it offers this build's own version.
/// The installer is the program "installer" in that folder, signed as it is sent.
void AddUpdateRoutes(Server& server, const Site& site);

} // namespace services
