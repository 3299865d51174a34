#pragma once

#include "services/RefusalLog.h"

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <iostream>

namespace services {

/// An HTTP server that serves the user who runs it alone, and that no other local user can keep from answering her.
/// Every local user may connect to the loopback address: a connection of another user is refused as soon as it is
/// taken, before a byte of it is read, so that it holds a thread for no longer than a look into the kernel's table of
/// sockets. The user's own connection carries one request, whose head must arrive within kHeadTime and which may bring
/// at most kMostBodyBytes of body.
class OwnUserServer : public httplib::Server {
public:
    static constexpr std::chrono::seconds kHeadTime{3};
    static constexpr std::size_t kMostBodyBytes = 1 << 20;

    /// Refusals are told in `log`.
    explicit OwnUserServer(std::ostream& log = std::cerr);

private:
    bool process_and_close_socket(socket_t socket) override;

    RefusalLog refusals_;
};

} // namespace services
