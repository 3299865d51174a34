#include "services/OwnUserServer.h"

#include "services/Server.h"
#include "support/TimeBounds.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <csignal>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace services;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr uid_t kNobody = 65534;

int Connect(int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0); // The kernel names its maker as its owner.
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return connection;
    close(connection);
    return -1;
}

bool SendAll(int connection, std::string_view bytes) {
    return send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

/// What arrives on the connection within the time, up to its end.
std::string ReceiveFor(int connection, std::chrono::milliseconds time) {
    std::string received;
    std::array<char, 4096> bytes{};
    for (const auto until = Clock::now() + time; Clock::now() < until;) {
        pollfd watched{.fd = connection, .events = POLLIN, .revents = 0};
        if (poll(&watched, 1, 10) <= 0)
            continue;
        const ssize_t count = recv(connection, bytes.data(), bytes.size(), 0);
        if (count <= 0)
            break;
        received.append(bytes.data(), count);
    }
    return received;
}

std::string StatusLine(const std::string& reply) {
    return reply.substr(0, reply.find("\r\n"));
}

/// A process of another local user, which works until it is done or the test ends it. Its work makes only calls that
/// are safe after a fork, as the server's threads run on, and it holds none of the test's descriptors but its report.
class AnotherUser {
public:
    /// `work` writes what it found into the descriptor that it is given.
    explicit AnotherUser(const std::function<void(int report)>& work) {
        std::array<int, 2> report{};
        if (pipe(report.data()) != 0)
            return;
        pid_ = fork();
        if (pid_ == 0) {
            if (dup2(report[1], STDERR_FILENO + 1) < 0 || close_range(STDERR_FILENO + 2, ~0U, 0) != 0 ||
                setgid(kNobody) != 0 || setuid(kNobody) != 0)
                _exit(1);
            work(STDERR_FILENO + 1);
            _exit(0);
        }
        close(report[1]);
        report_ = report[0];
    }
    ~AnotherUser() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(report_);
    }
    AnotherUser(const AnotherUser&) = delete;
    AnotherUser& operator=(const AnotherUser&) = delete;

    /// What it reported up to the first line's end, or to its own end.
    std::string Line() const {
        std::string line;
        for (char letter = 0; read(report_, &letter, 1) == 1 && letter != '\n';)
            line += letter;
        return line;
    }

private:
    pid_t pid_ = -1;
    int report_ = -1;
};

#define SKIP_UNLESS_ROOT()                                                                                             \
    if (geteuid() != 0)                                                                                                \
    GTEST_SKIP() << "Only root can connect as another user here."

constexpr int kMostChurning = 1000;

/// Her work: `count` connections at a time, each made anew as soon as the server answers or closes the one before,
/// for the time. Then she waits, for a few seconds at most, for the answers to those that are still open, and reports
/// how many connections she made in all. Nothing of it allocates.
void Churn(int port, int count, std::chrono::milliseconds time, int report) {
    std::array<pollfd, kMostChurning> connections{};
    const std::span open(connections.data(), static_cast<std::size_t>(std::min(count, kMostChurning)));
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    long made = 0;
    const auto connect_anew = [&](pollfd& connection) {
        connection = {
            .fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0), .events = POLLIN, .revents = 0};
        (void)!connect(connection.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ++made;
    };
    for (pollfd& connection : open)
        connect_anew(connection);
    (void)!write(report, "churning\n", 9);
    const auto churning_until = Clock::now() + time;
    const auto waiting_until = churning_until + 5s;
    for (long left = static_cast<long>(open.size()); left > 0 && Clock::now() < waiting_until;) {
        if (poll(open.data(), open.size(), 10) <= 0)
            continue;
        for (pollfd& connection : open) {
            if (connection.fd < 0 || connection.revents == 0)
                continue;
            close(connection.fd);
            connection.fd = -1;
            if (Clock::now() < churning_until)
                connect_anew(connection);
            else
                --left;
        }
    }
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size() - 1, made).ptr;
    *end = '\n';
    (void)!write(report, digits.data(), static_cast<std::size_t>(end - digits.data() + 1));
}

class OwnUserServerTest : public testing::Test {
protected:
    OwnUserServerTest() {
        server.Get("/json", [](auto&) { return Reply::Json(R"({"country":"ZZ"})"); });
        server.Post("/sink", [](auto&) { return Reply::Json("{}"); });
    }

    /// Answered with 200, each within the time.
    int CountAnsweredWithin(int requests, std::chrono::milliseconds time) {
        int answered = 0;
        for (int request = 0; request < requests; ++request) {
            httplib::Client client(server.Url());
            client.set_connection_timeout(2 * time);
            client.set_read_timeout(2 * time);
            const auto start = Clock::now();
            const auto reply = client.Get("/json");
            answered += reply && reply->status == 200 && Clock::now() - start <= time ? 1 : 0;
        }
        return answered;
    }

    Server server;
};

/// She holds a hundred connections that send a byte of a request now and then, and opens a new one for each that
/// closes: every thread of the server would be hers.
TEST_F(OwnUserServerTest, AnswersItsUserWhileAnotherUserKeepsHundredsOfSlowConnectionsOpen) {
    SKIP_UNLESS_ROOT();
    constexpr int kHers = 100;
    const AnotherUser her([port = server.Port()](int report) {
        std::array<int, kHers> connections{};
        connections.fill(-1);
        for (bool told = false;; std::this_thread::sleep_for(100ms)) {
            for (int& connection : connections) {
                if (connection >= 0 && SendAll(connection, "G"))
                    continue;
                close(connection);
                connection = Connect(port);
            }
            if (!std::exchange(told, true))
                (void)!write(report, "holding\n", 8);
        }
    });
    ASSERT_EQ(her.Line(), "holding");
    std::this_thread::sleep_for(300ms); // Several rounds of her bytes and new connections.

    EXPECT_EQ(CountAnsweredWithin(8, test::Widened(1000ms)), 8);
    EXPECT_EQ(server.Requests().size(), 8U);
}

/// What she sends is not read: the answer comes before the body that she announced, and nothing of it is held.
TEST_F(OwnUserServerTest, RefusesAnotherUsersRequestBeforeItsBody) {
    SKIP_UNLESS_ROOT();
    constexpr std::size_t kMostSentBytes = 64 << 20;
    const AnotherUser her([port = server.Port()](int report) {
        const int connection = Connect(port);
        SendAll(connection, "POST /sink HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 10000000000\r\n\r\n");
        static std::array<char, 64 << 10> chunk;
        chunk.fill('x');
        std::size_t sent = 0;
        bool answered = false;
        for (pollfd watched{.fd = connection, .events = POLLIN | POLLOUT, .revents = 0};
             !answered && sent < kMostSentBytes && poll(&watched, 1, 5000) > 0;) {
            answered = (watched.revents & POLLIN) != 0;
            const ssize_t count =
                answered ? 0 : send(connection, chunk.data(), chunk.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            sent += static_cast<std::size_t>(std::max<ssize_t>(count, 0));
        }
        std::array<char, 64> reply{};
        const ssize_t count = recv(connection, reply.data(), reply.size(), MSG_DONTWAIT);
        const auto status_end = std::find(reply.begin(), reply.begin() + std::max<ssize_t>(count, 0), '\r');
        (void)!write(report, reply.data(), status_end - reply.begin());
        constexpr std::string_view kEarly = "\nanswered before the body\n";
        constexpr std::string_view kLate = "\nnot answered\n";
        const std::string_view verdict = answered ? kEarly : kLate;
        (void)!write(report, verdict.data(), verdict.size());
    });
    EXPECT_EQ(her.Line(), "HTTP/1.1 403 Forbidden");
    EXPECT_EQ(her.Line(), "answered before the body");
    EXPECT_TRUE(server.Requests().empty());
}

/// A head that trickles in without end would hold a thread for ever; one that is whole in time is answered.
TEST_F(OwnUserServerTest, ClosesAConnectionWhoseHeadIsNotWholeInAFewSeconds) {
    struct Case {
        std::string head;
        std::chrono::milliseconds between_bytes;
        const char* status;
    };
    const std::string endless = "GET /json HTTP/1.1\r\nX-Long: " + std::string(1000, 'x');
    for (const auto& [head, between_bytes, status] :
         {Case{"GET /json HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", 50ms, "HTTP/1.1 200 OK"}, Case{endless, 200ms, ""}}) {
        const int connection = Connect(server.Port());
        const auto start = Clock::now();
        std::string reply;
        for (const char byte : head) {
            if (!SendAll(connection, std::string_view(&byte, 1)))
                break;
            if (reply = ReceiveFor(connection, between_bytes); !reply.empty())
                break;
        }
        reply += ReceiveFor(connection, 1000ms);
        const auto took = Clock::now() - start;
        close(connection);
        EXPECT_TRUE(StatusLine(reply).starts_with(status)) << reply;
        // The head's 3 s, and the wait for a reply after the last byte.
        EXPECT_LE(took, test::Widened(3s + 1500ms)) << head.substr(0, 20);
    }
}

/// Sent without a length, in pieces: chunked.
httplib::ContentProviderWithoutLength InPieces(const std::string& body) {
    return [&body](std::size_t offset, httplib::DataSink& sink) {
        const std::size_t piece = std::min<std::size_t>(64 << 10, body.size() - offset);
        sink.write(body.data() + offset, piece);
        if (offset + piece == body.size())
            sink.done();
        return true;
    };
}

/// No route takes more than a small body, and its framing decides nothing about how much is read.
TEST_F(OwnUserServerTest, ReadsAtMostABoundedBodyWhateverItsFraming) {
    struct Case {
        const char* what;
        std::size_t bytes;
        bool chunked;
        int status;
    };
    constexpr std::size_t kMost = 1 << 20; // The 1 MiB of the documents.
    for (const auto& [what, bytes, chunked, status] :
         {Case{"whole", kMost, false, 200}, Case{"chunked", kMost, true, 200}, Case{"too long", kMost + 1, false, 413},
          Case{"too long, chunked", 4 * kMost, true, 400}}) {
        const std::string body(bytes, 'x');
        httplib::Client client(server.Url());
        const auto reply =
            chunked ? client.Post("/sink", InPieces(body), "text/plain") : client.Post("/sink", body, "text/plain");
        // A refusal may reach the client, or the client may find the connection closed while it still sends.
        if (status == 200)
            EXPECT_TRUE(reply && reply->status == 200) << what;
        else
            EXPECT_TRUE(!reply || reply->status == status) << what;
    }
    EXPECT_EQ(server.Requests("/sink").size(), 2U);
}

/// A body that goes on without end is read up to the bound and no further: the server's reads, and the socket
/// buffers that fill behind them, are all that the client gets to send.
TEST_F(OwnUserServerTest, TakesNoMoreOfAnEndlessBodyThanItsBound) {
    constexpr std::uint64_t kMostBodyBytes = 1 << 20;
    /// Both ends' socket buffers on the loopback address, with room to spare: some 3 MiB are seen.
    constexpr std::uint64_t kBufferedBytes = std::uint64_t{8} << 20;
    for (const bool chunked : {true, false}) {
        const int connection = Connect(server.Port());
        const std::string head = chunked ? "Transfer-Encoding: chunked\r\n" : "Content-Length: 1048576\r\n";
        ASSERT_TRUE(SendAll(connection, "POST /sink HTTP/1.1\r\nHost: 127.0.0.1\r\n" + head + "\r\n"));
        const std::string block =
            chunked ? "10000\r\n" + std::string(0x10000, 'x') + "\r\n" : std::string(0x10000, 'x');
        std::uint64_t sent = 0;
        // Until the server closes, or reads nothing for a second; four times what a server of 64 MiB would take.
        while (sent < 4 * (std::uint64_t{64} << 20)) {
            pollfd watched{.fd = connection, .events = POLLOUT, .revents = 0};
            if (poll(&watched, 1, 1000) <= 0 || (watched.revents & (POLLERR | POLLHUP)) != 0)
                break;
            const std::size_t at = sent % block.size();
            const ssize_t count = send(connection, block.data() + at, block.size() - at, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (count <= 0 && errno != EAGAIN)
                break;
            sent += static_cast<std::uint64_t>(std::max<ssize_t>(count, 0));
        }
        close(connection);
        EXPECT_GE(sent, kMostBodyBytes) << chunked;
        EXPECT_LT(sent, kMostBodyBytes + kBufferedBytes) << chunked;
    }
}

/// Announced longer than any route takes, it is refused before a byte of it is sent.
TEST_F(OwnUserServerTest, RefusesAnAnnouncedLongBodyBeforeItIsSent) {
    const int connection = Connect(server.Port());
    ASSERT_TRUE(SendAll(connection, "POST /sink HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 10000000000\r\n\r\n"));
    EXPECT_EQ(StatusLine(ReceiveFor(connection, test::Widened(1000ms))), "HTTP/1.1 413 Payload Too Large");
    close(connection);
    EXPECT_TRUE(server.Requests().empty());
}

/// The system's longest queue, as listen() takes it: what the kernel allows, and no more than the headers say.
int LongestListenQueue() {
    std::ifstream allowed("/proc/sys/net/core/somaxconn");
    int most = SOMAXCONN;
    allowed >> most;
    return std::min(most, SOMAXCONN);
}

/// While the server takes none of them, the kernel completes the handshakes of as many connections as its queue holds,
/// and drops the attempts of the others.
TEST(OwnUserServerQueue, HoldsTheSystemsLongestQueueOfConnectionsThatWaitToBeTaken) {
    const int queue = LongestListenQueue();
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    const auto wanted = static_cast<rlim_t>(queue + 200);
    if (descriptors.rlim_max < wanted)
        GTEST_SKIP() << "a process may not open " << wanted << " descriptors here";
    const rlimit previous = descriptors;
    descriptors.rlim_cur = std::max(descriptors.rlim_cur, wanted);
    setrlimit(RLIMIT_NOFILE, &descriptors);

    std::ostringstream log;
    OwnUserServer server(1, log);
    const int port = server.Bind("127.0.0.1", 0);
    ASSERT_GT(port, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    std::vector<pollfd> connections(static_cast<std::size_t>(queue + 100));
    for (pollfd& connection : connections) {
        connection = {.fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0), .events = POLLOUT};
        (void)!connect(connection.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }
    std::this_thread::sleep_for(200ms); // Each handshake on the loopback is over as its attempt is made.
    poll(connections.data(), connections.size(), 0);
    const auto connected = std::ranges::count_if(connections, [](const pollfd& connection) {
        int error = -1;
        socklen_t size = sizeof error;
        return (connection.revents & POLLOUT) != 0 &&
               getsockopt(connection.fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    });
    for (const pollfd& connection : connections)
        close(connection.fd);
    std::thread listening([&server] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();
    server.stop();
    listening.join();
    setrlimit(RLIMIT_NOFILE, &previous);

    EXPECT_GE(connected, queue);
    EXPECT_LE(connected, queue + 1);
}

/// The kernel drops a connection attempt that finds the queue of connections waiting to be taken full, and the
/// client tries again only after a second. Her connections, made anew as fast as they are refused, must not fill it.
TEST_F(OwnUserServerTest, AnswersItsUserWithinASecondWhileAnotherUserReconnectsAThousandTimesOver) {
    SKIP_UNLESS_ROOT();
    const AnotherUser her([port = server.Port()](int report) { Churn(port, kMostChurning, 60s, report); });
    ASSERT_EQ(her.Line(), "churning");
    std::this_thread::sleep_for(300ms);

    EXPECT_EQ(CountAnsweredWithin(80, test::Widened(1000ms)), 80);
}

/// Her other work: connections made and closed at once, one after the other, for the time; she reports how many.
void ConnectAndClose(int port, std::chrono::milliseconds time, int report) {
    long made = 0;
    (void)!write(report, "churning\n", 9);
    for (const auto until = Clock::now() + time; Clock::now() < until; ++made)
        close(Connect(port));
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size() - 1, made).ptr;
    *end = '\n';
    (void)!write(report, digits.data(), static_cast<std::size_t>(end - digits.data() + 1));
}

/// However often she connects, the user's log gets at most a line a second from her, the lines count every one of
/// her connections, and a connection that she closed before it was taken, whose owner the kernel no longer knows, is
/// never blamed on anyone.
TEST(OwnUserServerLog, AnotherUsersChurnAddsAtMostALineASecondNamingHerOrNobody) {
    SKIP_UNLESS_ROOT();
    constexpr auto kChurn = 2500ms;
    struct Case {
        const char* name;
        std::function<void(int port, int report)> work;
        int processes;
        bool every_one_is_taken; ///< Else some may wait in the queue when the server stops.
    };
    for (const auto& [name, work, processes, every_one_is_taken] : {
             Case{"waiting for the answer", [](int port, int report) { Churn(port, 200, kChurn, report); }, 1, true},
             Case{"closing at once", [](int port, int report) { ConnectAndClose(port, kChurn, report); }, 6, false},
         }) {
        std::ostringstream log;
        long made = 0;
        const auto start = Clock::now();
        {
            OwnUserServer server(2, log);
            server.Get("/json", [](auto&, auto& response) { response.set_content("{}", "application/json"); });
            const int port = server.Bind("127.0.0.1", 0);
            ASSERT_GT(port, 0);
            std::thread listening([&server] { server.listen_after_bind(); });
            {
                std::vector<std::unique_ptr<AnotherUser>> churning;
                for (int process = 0; process < processes; ++process) {
                    churning.push_back(
                        std::make_unique<AnotherUser>([&work, port](int report) { work(port, report); }));
                    EXPECT_EQ(churning.back()->Line(), "churning");
                }
                for (const auto& her : churning) {
                    const std::string count = her->Line();
                    ASSERT_FALSE(count.empty()) << name;
                    made += std::stol(count);
                }
            }
            server.stop();
            listening.join();
        }
        const auto logged = Clock::now() - start;

        std::istringstream lines(log.str());
        long lines_written = 0;
        long refused = 0;
        const std::regex first(
            R"(^sonaro-services: refused a connection from (user 65534|an unknown user)(, and (\d+) more since the line before)?$)");
        for (std::string line; std::getline(lines, line); ++lines_written) {
            std::smatch counted;
            if (std::regex_search(
                    line, counted,
                    std::regex(R"(^sonaro-services: refused (\d+) more connections? since the line before$)")))
                refused += std::stol(counted[1]);
            else if (std::regex_match(line, counted, first))
                refused += 1 + (counted[3].matched ? std::stol(counted[3]) : 0);
            else
                ADD_FAILURE() << name << ": " << line;
        }
        EXPECT_GT(made, 1000) << name << ": she did not churn";
        if (every_one_is_taken)
            EXPECT_EQ(refused, made) << name << "\n" << log.str();
        else
            EXPECT_GT(refused, 0) << name;
        // A line in each second that the server refused her, and one for what the last of them left out.
        EXPECT_LE(lines_written, std::chrono::ceil<std::chrono::seconds>(logged).count() + 1) << name << "\n"
                                                                                              << log.str();
    }
}

} // namespace
