#include "services/UpdateRoutes.h"
#include "support/Files.h"
#include "support/TestServices.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <future>
#include <optional>

namespace {

using namespace services;

class ServerTest : public testing::Test {
protected:
    ServerTest() {
        server.Get("/files/*", [file = test::WriteFile("file", bytes)](auto&) { return Reply::File(file); });
    }

    const std::string bytes = test::SeededBytes(200'000);
    Server server;
    httplib::Client client{server.Url()};
};

TEST_F(ServerTest, ServesAFileWithHeadRangesAndAnEtag) {
    EXPECT_EQ(client.Get("/files/a")->body, bytes);
    EXPECT_EQ(client.Get("/elsewhere")->status, 404);

    const auto head = client.Head("/files/a");
    EXPECT_EQ(head->get_header_value("Content-Length"), "200000");
    EXPECT_NE(head->get_header_value("ETag"), "");

    const auto part = client.Get("/files/a", {{"Range", "bytes=100-99999"}});
    EXPECT_EQ(part->status, 206);
    EXPECT_EQ(part->get_header_value("Content-Range"), "bytes 100-99999/200000");
    EXPECT_EQ(part->body, bytes.substr(100, 99900));
    EXPECT_EQ(client.Get("/files/a", {{"Range", "bytes=200000-"}})->status, 416);
}

TEST_F(ServerTest, MisbehavesAsScripted) {
    server.Script("/files/a", {.times = 1, .reply = Reply::Status(503)});
    EXPECT_EQ(client.Get("/files/a", {{"Range", "bytes=1-2"}})->status, 503);
    EXPECT_EQ(client.Get("/files/a")->status, 200);

    server.Script("/files/a", {.times = 1, .cut_after_bytes = 1000});
    EXPECT_FALSE(client.Get("/files/a"));

    server.Script("/files/a", {.times = 1, .ignore_ranges = true, .hide_size = true});
    const auto whole = client.Get("/files/a", {{"Range", "bytes=1-2"}});
    EXPECT_EQ(whole->body, bytes);
    EXPECT_FALSE(whole->has_header("Content-Length"));

    server.Script("*", {.stall = true});
    auto stalled = std::async([&] { return client.Get("/files/b")->body; });
    EXPECT_EQ(stalled.wait_for(std::chrono::milliseconds(100)), std::future_status::timeout);
    server.ClearFaults();
    EXPECT_EQ(stalled.get(), bytes);
}

TEST_F(ServerTest, SendsAnEndlessBodyUntilTheClientLeaves) {
    constexpr std::size_t kWantedBytes = 3 << 20;
    server.Get("/token", [](auto&) { return Reply::Json(R"({"token":"A)"); });
    server.Script("/token", {.endless = true});
    std::string received;
    const auto result = client.Get("/token", [&](const char* data, std::size_t length) {
        received.append(data, length);
        return received.size() < kWantedBytes;
    });
    EXPECT_FALSE(result); // The client broke off.
    ASSERT_GE(received.size(), kWantedBytes);
    EXPECT_TRUE(received.starts_with(R"({"token":"A)"));
    EXPECT_EQ(received.find_first_not_of('A', 10), std::string::npos);

    server.ClearFaults();
    EXPECT_EQ(client.Get("/token")->body, R"({"token":"A)");
}

/// Inflates a gzip or a zlib stream whole, or returns nothing where it is damaged or does not end.
std::optional<std::string> Inflated(const std::string& compressed) {
    z_stream stream{};
    if (inflateInit2(&stream, 32 + MAX_WBITS) != Z_OK) // Either wrapper, as its header says.
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::string out;
    int result = Z_OK;
    while (result == Z_OK) {
        std::array<char, 1 << 16> block{};
        stream.next_out = reinterpret_cast<Bytef*>(block.data());
        stream.avail_out = block.size();
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(block.data(), block.size() - stream.avail_out);
    }
    const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return whole ? std::optional(out) : std::nullopt;
}

/// A bomb is the body and then its last byte up to the length, under a checksum that holds, in a small fraction of
/// the length: whatever the length, it is made before a client could time it.
TEST_F(ServerTest, SendsABombThatInflatesWholeToItsLength) {
    server.Get("/token", [](auto&) { return Reply::Json(R"({"token":"A)"); });
    client.set_decompress(false);
    for (const char* encoding : {"gzip", "deflate"}) {
        for (const std::uint64_t length :
             {std::uint64_t{11}, 11 + (std::uint64_t{2} << 20), (std::uint64_t{40} << 20) + 7}) {
            const std::string name = encoding + (' ' + std::to_string(length));
            server.Script("/token", {.bomb = Bomb{.encoding = encoding, .inflated_bytes = length}});
            const auto reply = client.Get("/token");
            ASSERT_TRUE(reply) << name;
            EXPECT_EQ(reply->get_header_value("Content-Encoding"), encoding) << name;
            const std::optional<std::string> body = Inflated(reply->body);
            ASSERT_TRUE(body) << name;
            EXPECT_EQ(body->size(), length) << name;
            EXPECT_TRUE(body->starts_with(R"({"token":"A)")) << name;
            EXPECT_EQ(body->find_first_not_of('A', 10), std::string::npos) << name;
            EXPECT_LT(reply->body.size(), 100 + length / 500) << name;
        }
    }
}

constexpr uid_t kNobody = 65534;

/// The first line of the reply that a process of another user gets to a request on the loopback port.
std::string StatusLineForAnotherUser(int port, const std::string& request) {
    int reply[2];
    if (pipe(reply) != 0)
        return "no pipe";
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);

    // Only calls that are safe after a fork, as the server's threads run on.
    const pid_t child = fork();
    if (child == 0) {
        close(reply[0]);
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(1);
        const int connection = socket(AF_INET, SOCK_STREAM, 0); // The kernel names its maker as its owner.
        if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            write(connection, request.data(), request.size()) != static_cast<ssize_t>(request.size()))
            _exit(1);
        char bytes[512];
        for (ssize_t count; (count = read(connection, bytes, sizeof bytes)) > 0;)
            (void)!write(reply[1], bytes, count);
        _exit(0);
    }
    close(reply[1]);
    std::string answer;
    char bytes[512];
    for (ssize_t count; (count = read(reply[0], bytes, sizeof bytes)) > 0;)
        answer.append(bytes, count);
    close(reply[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return answer.substr(0, answer.find("\r\n"));
}

/// Any local user may connect to the loopback address; only the user's own requests reach a route.
TEST(LocalServices, AnswerTheirOwnUserAloneOnEveryRoute) {
    if (geteuid() != 0)
        GTEST_SKIP() << "Only root can connect as another user here.";
    test::TestServices services;
    const std::pair<const char*, const char*> routes[] = {
        {"POST", "/gu/checkEmail"}, {"POST", "/gu/register"},        {"POST", "/gu/login"},
        {"GET", "/gu/getUserInfo"}, {"POST", "/gu/password/email"},  {"POST", "/gu/feedback"},
        {"POST", "/dl/uploadLog"},  {"GET", "/model/localize"},      {"POST", "/cliconf/sonaro"},
        {"GET", "/json"},           {"POST", "/mp/collect"},         {"POST", "/local/instance-proof"},
        {"HEAD", kInstallerPath},   {"GET", kUpdateDescriptionPath}, {"GET", "/nowhere"}};
    for (const auto& [method, path] : routes) {
        const std::string request = std::string(method) + ' ' + path +
                                    " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
        EXPECT_EQ(StatusLineForAnotherUser(services.server().Port(), request), "HTTP/1.1 403 Forbidden") << path;
    }
    EXPECT_TRUE(services.server().Requests().empty());

    httplib::Client own(services.server().Url());
    EXPECT_EQ(own.Get("/json")->status, 200);
    EXPECT_EQ(own.Post("/gu/checkEmail", R"({"email":"ada@example.com"})", "application/json")->status, 200);
    EXPECT_EQ(services.server().Requests().size(), 2U);
}

TEST(LocalServices, KeepsItsKeysAndPortAndMovesWhenThePortIsTaken) {
    const auto first = test::TestServices().site().deployment;
    const test::TestServices second;
    EXPECT_EQ(ToJson(platform::ReadDeployment()), ToJson(first));

    const test::TestServices third;
    EXPECT_NE(third.site().deployment.api_server, first.api_server);
    EXPECT_EQ(third.site().deployment.model_key, first.model_key);
}

} // namespace
