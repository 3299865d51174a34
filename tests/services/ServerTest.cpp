#include "support/Files.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <future>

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

TEST(LocalServices, KeepsItsKeysAndPortAndMovesWhenThePortIsTaken) {
    const auto first = test::TestServices().site().deployment;
    const test::TestServices second;
    EXPECT_EQ(ToJson(platform::ReadDeployment()), ToJson(first));

    const test::TestServices third;
    EXPECT_NE(third.site().deployment.api_server, first.api_server);
    EXPECT_EQ(third.site().deployment.model_key, first.model_key);
}

} // namespace
