#include "services/OwnUserServer.h"

#include "platform/LoopbackPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

namespace services {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// Far above the head of any request of the program.
constexpr std::size_t kMostHeadBytes = 64 << 10;

struct Address {
    std::string ip;
    int port = -1;
};

Address AddressOf(int socket, decltype(getpeername) get) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    std::array<char, INET_ADDRSTRLEN> text{};
    if (get(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 || address.sin_family != AF_INET ||
        !inet_ntop(AF_INET, &address.sin_addr, text.data(), text.size()))
        return {};
    return {text.data(), ntohs(address.sin_port)};
}

/// Until the socket is ready for the events, the deadline passes or it fails.
bool AwaitReady(int socket, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now());
        pollfd watched{.fd = socket, .events = events, .revents = 0};
        const int ready = poll(&watched, 1, static_cast<int>(std::max<milliseconds::rep>(left.count(), 0)));
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}

std::chrono::microseconds Duration(time_t seconds, time_t microseconds) {
    return std::chrono::seconds(seconds) + std::chrono::microseconds(microseconds);
}

/// The connection of one request. Its head has a deadline of its own, which every read before the head's end
/// observes, however the bytes trickle in; after it, each read waits for at most the read timeout. What it reads in
/// all is bounded, whatever the framing of the body.
class RequestStream : public httplib::Stream {
public:
    RequestStream(int socket, std::chrono::microseconds read_timeout, std::chrono::microseconds write_timeout)
        : socket_(socket),
          read_timeout_(read_timeout),
          write_timeout_(write_timeout),
          head_deadline_(Clock::now() + OwnUserServer::kHeadTime) {}

    bool is_readable() const override { return taken_ < received_ || AwaitReady(socket_, POLLIN, ReadDeadline()); }

    bool is_writable() const override { return AwaitReady(socket_, POLLOUT, Clock::now() + write_timeout_); }

    ssize_t read(char* bytes, size_t size) override {
        if (taken_ == received_ && !Receive())
            return -1;
        const std::size_t count = std::min(size, received_ - taken_);
        std::memcpy(bytes, buffer_.data() + taken_, count);
        taken_ += count;
        ObserveHeadEnd(bytes, count);
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, size_t size) override {
        if (!is_writable())
            return -1;
        ssize_t sent = 0;
        do
            sent = send(socket_, bytes, size, MSG_NOSIGNAL);
        while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        auto [peer_ip, peer_port] = AddressOf(socket_, getpeername);
        ip = std::move(peer_ip);
        port = peer_port;
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        auto [own_ip, own_port] = AddressOf(socket_, getsockname);
        ip = std::move(own_ip);
        port = own_port;
    }

    socket_t socket() const override { return socket_; }

private:
    Clock::time_point ReadDeadline() const {
        const Clock::time_point waited = Clock::now() + read_timeout_;
        return head_ended_ ? waited : std::min(waited, head_deadline_);
    }

    bool Receive() {
        const std::size_t allowed = (head_ended_ ? kMostHeadBytes + OwnUserServer::kMostBodyBytes : kMostHeadBytes);
        if (read_bytes_ >= allowed || !AwaitReady(socket_, POLLIN, ReadDeadline()))
            return false;
        ssize_t count = 0;
        do
            count = recv(socket_, buffer_.data(), std::min(buffer_.size(), allowed - read_bytes_), 0);
        while (count < 0 && errno == EINTR);
        if (count <= 0)
            return false;
        read_bytes_ += static_cast<std::size_t>(count);
        taken_ = 0;
        received_ = static_cast<std::size_t>(count);
        return true;
    }

    /// The library ends a head at its first empty line: "\r\n" after a line's "\n".
    void ObserveHeadEnd(const char* bytes, std::size_t count) {
        constexpr std::uint32_t kEmptyLine = ('\n' << 16) | ('\r' << 8) | '\n';
        for (std::size_t index = 0; index < count && !head_ended_; ++index) {
            last_three_ = ((last_three_ << 8) | static_cast<unsigned char>(bytes[index])) & 0xFFFFFF;
            head_ended_ = last_three_ == kEmptyLine;
        }
    }

    int socket_;
    std::chrono::microseconds read_timeout_;
    std::chrono::microseconds write_timeout_;
    Clock::time_point head_deadline_;
    bool head_ended_ = false;
    std::uint32_t last_three_ = 0;
    std::size_t read_bytes_ = 0;
    std::array<char, 4096> buffer_{};
    std::size_t taken_ = 0;
    std::size_t received_ = 0;
};

std::optional<uid_t> PeerUser(int socket) {
    const Address peer = AddressOf(socket, getpeername);
    const Address own = AddressOf(socket, getsockname);
    return platform::LoopbackPeerUser(peer.ip, peer.port, own.port);
}

/// Answers without waiting for a byte of the request. What has arrived is read first, so that the close does not
/// reset the connection before she has read the answer.
void Refuse(int socket) {
    constexpr std::string_view kForbidden = "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    std::array<char, 4096> arrived{};
    for (int reads = 0; reads < 16 && recv(socket, arrived.data(), arrived.size(), MSG_DONTWAIT) > 0; ++reads) {
    }
    // Where it does not go out at once, she has left or reads nothing: she is not waited for.
    (void)!send(socket, kForbidden.data(), kForbidden.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    shutdown(socket, SHUT_RDWR);
}

} // namespace

/// Given by the library the work of each connection that it takes, does it at once on the listening thread: that is
/// the check of the peer, which hands only the user's own connections on to the threads that serve.
class OwnUserServer::Screening : public httplib::TaskQueue {
public:
    Screening(OwnUserServer& server, std::size_t serving_threads) : serving_(serving_threads) {
        server.serving_ = &serving_;
    }

    void enqueue(std::function<void()> screen) override { screen(); }
    void shutdown() override { serving_.shutdown(); }

private:
    httplib::ThreadPool serving_;
};

OwnUserServer::OwnUserServer(std::size_t serving_threads, std::ostream& log)
    : serving_threads_(serving_threads), refusals_(log) {
    new_task_queue = [this] { return new Screening(*this, serving_threads_); };
    set_payload_max_length(kMostBodyBytes);
    // A body that is announced longer is refused before a byte of it is read; the library would read it to its end.
    set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (request.get_header_value<std::uint64_t>("Content-Length") <= kMostBodyBytes)
            return HandlerResponse::Unhandled;
        response.status = 413;
        return HandlerResponse::Handled;
    });
}

int OwnUserServer::Bind(const std::string& address, int wanted_port) {
    const bool got_wanted = wanted_port > 0 && bind_to_port(address, wanted_port);
    const int port = got_wanted ? wanted_port : bind_to_any_port(address);
    // The library listens with a queue of five, which another user's reconnecting would keep full. Listening again
    // lengthens the queue of the socket that listens already.
    return port > 0 && ::listen(svr_sock_, SOMAXCONN) == 0 ? port : -1;
}

bool OwnUserServer::process_and_close_socket(socket_t socket) {
    if (const std::optional<uid_t> user = PeerUser(socket); user != geteuid()) {
        refusals_.Note(user);
        Refuse(socket);
        close(socket);
        return false;
    }
    serving_->enqueue([this, socket] { Serve(socket); });
    return true;
}

void OwnUserServer::Serve(socket_t socket) {
    RequestStream stream(socket, Duration(read_timeout_sec_, read_timeout_usec_),
                         Duration(write_timeout_sec_, write_timeout_usec_));
    bool closed = false;
    process_request(stream, true, closed, nullptr);
    shutdown(socket, SHUT_RDWR);
    close(socket);
}

} // namespace services
