#include "platform/LoopbackPeer.h"

#include "platform/Handle.h"

#include <arpa/inet.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <string>

namespace platform {
namespace {

std::optional<std::uint32_t> Ipv4(std::string_view address) {
    in_addr parsed{};
    if (inet_pton(AF_INET, std::string(address).c_str(), &parsed) != 1)
        return std::nullopt;
    return parsed.s_addr;
}

bool IsPort(int port) {
    return port > 0 && port <= 0xffff;
}

} // namespace

std::optional<uid_t> LoopbackPeerUser(std::string_view peer_address, int peer_port, int local_port) {
    const std::optional<std::uint32_t> peer = Ipv4(peer_address);
    if (!peer || !IsPort(peer_port) || !IsPort(local_port))
        return std::nullopt;

    // One socket, found by its two ends in the kernel's table: no walk over every connection of the machine.
    struct {
        nlmsghdr header;
        inet_diag_req_v2 socket;
    } request{};
    request.header = {.nlmsg_len = sizeof request, .nlmsg_type = SOCK_DIAG_BY_FAMILY, .nlmsg_flags = NLM_F_REQUEST};
    request.socket.sdiag_family = AF_INET;
    request.socket.sdiag_protocol = IPPROTO_TCP;
    request.socket.idiag_states = ~0U;
    request.socket.id.idiag_sport = htons(static_cast<std::uint16_t>(peer_port));
    request.socket.id.idiag_dport = htons(static_cast<std::uint16_t>(local_port));
    request.socket.id.idiag_src[0] = *peer;
    request.socket.id.idiag_dst[0] = htonl(INADDR_LOOPBACK);
    request.socket.id.idiag_cookie[0] = request.socket.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;

    const Descriptor diag(socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG));
    sockaddr_nl kernel{.nl_family = AF_NETLINK};
    if (!diag || sendto(diag.get(), &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&kernel),
                        sizeof kernel) != static_cast<ssize_t>(sizeof request))
        return std::nullopt;

    alignas(nlmsghdr) std::array<char, 1024> reply{};
    const ssize_t received = recv(diag.get(), reply.data(), reply.size(), 0);
    if (received < 0)
        return std::nullopt;
    const auto* answer = reinterpret_cast<const nlmsghdr*>(reply.data());
    const bool whole = NLMSG_OK(answer, static_cast<unsigned>(received));
    if (!whole || answer->nlmsg_type != SOCK_DIAG_BY_FAMILY || answer->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
        return std::nullopt;
    inet_diag_msg found{};
    std::memcpy(&found, NLMSG_DATA(answer), sizeof found);
    // A socket that its owner has closed, and one that waits out the end of its connection, belongs to no file: the
    // kernel names user 0 for it, whoever made it.
    if (found.idiag_inode == 0)
        return std::nullopt;
    return found.idiag_uid;
}

} // namespace platform
