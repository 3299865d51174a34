#pragma once

#include "services/LocalServices.h"

namespace services {

/// What the program calls by itself: the client configuration, the geolocation and the analytics sink.
/// The configuration is the state folder's "client-config.json" where there is one, else the edition's own.
void AddStartupRoutes(Server& server, const Site& site);

} // namespace services
