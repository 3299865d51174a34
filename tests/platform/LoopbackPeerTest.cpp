#include "platform/LoopbackPeer.h"

#include "platform/Handle.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>

namespace {

sockaddr_in LoopbackAddress(int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

int PortOf(int socket) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

/// A listener on a port of loopback, a connection to it and the end of it that was taken.
struct Connection {
    Connection() {
        sockaddr_in any = LoopbackAddress(0);
        EXPECT_EQ(bind(listener.get(), reinterpret_cast<const sockaddr*>(&any), sizeof any), 0);
        EXPECT_EQ(listen(listener.get(), 1), 0);
        const sockaddr_in server = LoopbackAddress(PortOf(listener.get()));
        EXPECT_EQ(connect(peer.get(), reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
        taken = platform::Descriptor(accept4(listener.get(), nullptr, nullptr, SOCK_CLOEXEC));
        peer_port = PortOf(peer.get());
        own_port = PortOf(listener.get());
    }

    std::optional<uid_t> PeerUser() const { return platform::LoopbackPeerUser("127.0.0.1", peer_port, own_port); }

    /// Waits, for a few seconds at most, for the peer's end of the connection to reach the taken end.
    bool PeerHasClosed() const {
        pollfd watched{.fd = taken.get(), .events = POLLIN | POLLRDHUP, .revents = 0};
        return poll(&watched, 1, 5000) == 1;
    }

    platform::Descriptor listener{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    platform::Descriptor peer{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    platform::Descriptor taken;
    int peer_port = 0;
    int own_port = 0;
};

TEST(LoopbackPeer, NamesTheOwnerOfAnOpenConnectionAndNobodyForOneThatWasClosed) {
    Connection open;
    EXPECT_EQ(open.PeerUser(), geteuid());
    EXPECT_EQ(platform::LoopbackPeerUser("127.0.0.1", open.peer_port + 1, open.own_port), std::nullopt);
    EXPECT_EQ(platform::LoopbackPeerUser("::1", open.peer_port, open.own_port), std::nullopt);

    // Closed by its maker while the far end is still open, and then by both, so that it waits out its end.
    for (const bool both : {false, true}) {
        Connection closed;
        closed.peer = platform::Descriptor();
        ASSERT_TRUE(closed.PeerHasClosed());
        if (both)
            closed.taken = platform::Descriptor();
        EXPECT_EQ(closed.PeerUser(), std::nullopt) << (both ? "closed by both" : "closed by its maker");
    }
}

} // namespace
