#pragma once

#include "services/RefusalLog.h"

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <iostream>
#include <string>

namespace services {

/// An HTTP server that serves the user who runs it alone, and that no other local user can keep from answering her.
/// Every local user may connect to the loopback address: a connection of another user is refused on the thread that
/// takes connections, as soon as it is taken and before a byte of it is read, after a look into the kernel's table of
/// sockets. However fast she reconnects, no serving thread and no more than one descriptor at a time is hers. Her
/// connections that wait to be taken wait in the kernel's queue, the longest that the system allows: while she makes
/// fewer attempts at once than it holds, the kernel drops none of the user's. The user's own connection carries one
/// request, whose head must arrive within kHeadTime and which may bring at most kMostBodyBytes of body.
class OwnUserServer : public httplib::Server {
public:
    static constexpr std::chrono::seconds kHeadTime{3};
    static constexpr std::size_t kMostBodyBytes = 1 << 20;

    /// The user's connections are served by `serving_threads` threads. Refusals are told in `log`.
    explicit OwnUserServer(std::size_t serving_threads, std::ostream& log = std::cerr);

    /// Binds to the address at the wanted port, or at a free one where that is 0 or taken, to listen there with the
    /// system's longest queue of connections that wait to be taken. The port, or -1.
    [[nodiscard]] int Bind(const std::string& address, int wanted_port);

private:
    class Screening;

    /// The listening thread's: refuses another user's connection, or passes the user's own to a serving thread.
    bool process_and_close_socket(socket_t socket) override;
    void Serve(socket_t socket);

    std::size_t serving_threads_;
    RefusalLog refusals_;
    httplib::TaskQueue* serving_ = nullptr; ///< The listening thread's, while it listens.
};

} // namespace services
