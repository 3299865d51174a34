#pragma once

#include <sys/types.h>

#include <optional>
#include <string_view>

namespace platform {

/// The user who owns the far end of a TCP connection that came in over IPv4 to a port of ours on the loopback
/// address, as the kernel's table of sockets names it: the connecting socket is the one whose own end is
/// `peer_address`:`peer_port` and whose far end is 127.0.0.1:`local_port`. Nothing when the table holds no such
/// socket (it has gone, or the address is no IPv4 one) or cannot be read, and nothing when the socket has been closed
/// already, since then the kernel no longer knows whose it was.
std::optional<uid_t> LoopbackPeerUser(std::string_view peer_address, int peer_port, int local_port);

} // namespace platform
