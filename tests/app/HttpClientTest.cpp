/*
 * Drives HttpClient against a local server whose replies are scripted by path, from plain ones to
 * broken, endless, compressed and oversized ones. sendAndWait() blocks and returns the response,
 * whereas send() returns a QPointer to the running HttpCall that turns null once the call is gone,
 * so tests wait for that or for the callback. Script() lays a fault over a path and ClearFaults()
 * lifts it, which loops do before their next case. The fixture serves 300,000 known bytes at /file
 * as the common download.
 */
#include "app/HttpClient.h"

#include "services/Server.h"
#include "support/Files.h"
#include "support/PrivateHome.h"
#include "support/Qt.h"
#include "support/TestServices.h"
#include "support/TimeBounds.h"

#include <QBuffer>
#include <QFile>
#include <QLocale>
#include <QTcpServer>
#include <QTcpSocket>

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace {

using namespace std::chrono_literals;
using services::Reply;

const QString kUnaskedEncoding = "The server's reply is in an encoding that was not asked for.";

/// Takes the head of each request that comes to it, keeps its first line and refuses it, as a proxy may.
class RefusingProxy : public QTcpServer {
public:
    RefusingProxy() {
        EXPECT_TRUE(listen(QHostAddress::LocalHost));
        // Takes connections until nextPendingConnection() returns null. The socket is also the
        // context of its own handler, so the handler is disconnected when the socket is destroyed.
        connect(this, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(*socket); });
        });
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(serverPort()); }
    const std::vector<std::string>& requestLines() const { return m_requestLines; }

private:
    void answer(QTcpSocket& socket) {
        // A head may arrive in pieces, and readyRead comes for each of them. What has arrived so
        // far is kept as a property of the socket and answered only once the blank line that ends
        // a head is there.
        QByteArray head = socket.property("head").toByteArray() + socket.readAll();
        socket.setProperty("head", head);
        if (!head.contains("\r\n\r\n"))
            return;
        m_requestLines.push_back(head.left(head.indexOf("\r\n")).toStdString());
        socket.write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        // Closes only after the pending bytes are written, so the reply above still goes out.
        socket.disconnectFromHost();
    }

    std::vector<std::string> m_requestLines;
};

class Http : public testing::Test {
protected:
    Http() {
        server.Get("/file", [this](const auto&) { return Reply::Json(content); });
    }

    QUrl url(const std::string& path = "/file") const { return QString::fromStdString(server.Url(path)); }

    // Declared before the server and therefore destroyed after it, since the /file handler reads
    // it through this.
    const std::string content = test::SeededBytes(300'000);
    services::Server server;
};

TEST_F(Http, AllowsHttpsAndPlainHttpOnlyToThisMachine) {
    for (const char* address : {"https://a.example/x", "http://127.0.0.1:9/", "http://localhost/", "http://[::1]/"})
        EXPECT_TRUE(HttpClient::isAllowed(QUrl(address))) << address;
    for (const char* address : {"http://a.example/", "http://127.0.0.1.example/", "http://localhost@a.example/",
                                "/gu/login", "file:///etc/passwd", "ftp://localhost/", ""})
        EXPECT_FALSE(HttpClient::isAllowed(QUrl(address))) << address;
}

TEST_F(Http, ReachesAnHttpsServiceThroughTheProxyUnlessNoProxyNamesItAndThisMachineDirectly) {
    const RefusingProxy proxy;
    // Both variables point to the proxy, so a request to the local server would show up in its
    // list if it were sent that way.
    const test::ScopedEnvironment secure("https_proxy", proxy.address());
    const test::ScopedEnvironment plain("http_proxy", proxy.address());
    // The upper-case variable has no effect: the request below names this very host and still goes
    // to the proxy.
    const test::ScopedEnvironment upperCase("NO_PROXY", "services.example");

    const HttpResponse proxied = HttpClient::sendAndWait({.url = QUrl("https://services.example/x"), .timeLimit = 5s});
    EXPECT_THAT(proxied.error.toStdString(), testing::HasSubstr("403"));
    EXPECT_THAT(proxy.requestLines(), testing::ElementsAre("CONNECT services.example:443 HTTP/1.1"));

    // The local services, as a plain and as a redirected request.
    server.Script("/moved", {.reply = Reply::Redirect(server.Url("/file"))});
    EXPECT_TRUE(HttpClient::sendAndWait({.url = url()}).ok());
    EXPECT_TRUE(HttpClient::sendAndWait({.url = url("/moved"), .followRedirects = true}).ok());
    const test::ScopedEnvironment exempt("no_proxy", "other.example,services.example");
    // The request may fail for some other reason, but not with the proxy's 403, now that the
    // second entry of the lower-case list names the host.
    EXPECT_THAT(
        HttpClient::sendAndWait({.url = QUrl("https://services.example/x"), .timeLimit = 5s}).error.toStdString(),
        testing::Not(testing::HasSubstr("403")));
    // Still the one CONNECT from above, so neither the two local requests nor the exempted one
    // came to the proxy.
    EXPECT_EQ(proxy.requestLines().size(), 1);
}

TEST_F(Http, EveryRequestCarriesTheUsersLanguagesUnlessItNamesItsOwn) {
    // The user's language comes first, then en unless that language is English already, then the
    // wildcard: de_DE gives "de-DE,en,*", but en_GB gives "en-GB,*". The C locale counts as plain
    // English.
    const std::pair<const char*, const char*> cases[] = {
        {"C", "en,*"}, {"en_US", "en-US,*"}, {"en_GB", "en-GB,*"}, {"de_DE", "de-DE,en,*"}, {"zh_TW", "zh-TW,en,*"}};
    for (const auto& [locale, languages] : cases)
        EXPECT_EQ(HttpClient::acceptLanguage(locale), languages) << locale;

    server.Get("/languages",
               [](const services::Request& request) { return Reply::Json(request.Header("accept-language")); });
    EXPECT_EQ(HttpClient::sendAndWait({.url = url("/languages")}).body,
              HttpClient::acceptLanguage(QLocale::system().name()));
    // The server sees "fr" alone, so the request's own header replaces the default instead of
    // being added to it, even when its name is in lower case.
    EXPECT_EQ(HttpClient::sendAndWait({.url = url("/languages"), .headers = {{"accept-language", "fr"}}}).body, "fr");
}

TEST_F(Http, AReplyInAnEncodingThatWasNotAskedForFailsBeforeItIsInflated) {
    server.Get("/json", [](const auto&) { return Reply::Json(R"({"code":200})"); });
    // With inflated_bytes at 0 the route's own small JSON arrives encoded, as the gzip and deflate
    // cases without a sink show by reading it back.
    const auto encoded = [](const char* encoding) {
        return services::Fault{.bomb = services::Bomb{.encoding = encoding, .inflated_bytes = 0}};
    };
    struct Case {
        const char* name;
        services::Fault fault;
        bool intoSink;
        bool fails;
    };
    // In memory gzip and deflate are inflated, but a sink takes nothing except identity. "gzip,
    // x-other" fails because of its second coding, although the first is known.
    const Case cases[] = {
        {"br", encoded("br"), false, true},
        {"zstd", encoded("zstd"), false, true},
        {"gzip into a sink", encoded("gzip"), true, true},
        {"deflate into a sink", encoded("deflate"), true, true},
        {"unknown", {.reply = Reply{.body = "{}", .headers = {{"Content-Encoding", "gzip, x-other"}}}}, false, true},
        {"transfer coding", {.reply = Reply{.body = "{}", .headers = {{"Transfer-Encoding", "br"}}}}, false, true},
        {"gzip", encoded("gzip"), false, false},
        {"deflate", encoded("deflate"), false, false},
        {"identity into a sink",
         {.reply = Reply{.body = "{}", .headers = {{"Content-Encoding", "identity"}}}},
         true,
         false},
    };
    for (const auto& [name, fault, intoSink, fails] : cases) {
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        server.Script("/json", fault);
        const HttpResponse response =
            HttpClient::sendAndWait({.url = url("/json"), .timeLimit = 5s, .sink = intoSink ? &sink : nullptr});
        EXPECT_EQ(response.error, fails ? kUnaskedEncoding : QString()) << name;
        if (fails) {
            EXPECT_TRUE(response.body.isEmpty()) << name;
            EXPECT_EQ(sink.size(), 0) << name;
        } else {
            // A case with a reply of its own sends {}, and the others get the JSON of the /json
            // route.
            EXPECT_EQ(intoSink ? sink.data() : response.body, fault.reply ? "{}" : R"({"code":200})") << name;
        }
        server.ClearFaults();
    }
}

/// A redirect that loses the encryption would send what the request carries in the clear.
TEST_F(Http, ARedirectNeverLeavesHttpsForPlainHttp) {
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    // Plain HTTP to this machine is allowed as a start and as a target from there, yet not as the
    // target of an HTTPS address. What counts is the step from one to the other, not the target
    // alone.
    for (const auto& [from, to, allowed] : {
             Case{"https://a.example/x", "https://b.example/y", true},
             Case{"http://127.0.0.1:9/x", "https://a.example/y", true},
             Case{"http://127.0.0.1:9/x", "http://localhost:9/y", true},
             Case{"https://a.example/x", "http://127.0.0.1:9/y", false},
             Case{"https://a.example/x", "http://a.example/y", false},
             Case{"https://a.example/x", "ftp://a.example/y", false},
             Case{"http://127.0.0.1:9/x", "http://a.example/y", false},
         })
        EXPECT_EQ(HttpClient::allowsRedirect(from, to), allowed) << from << " to " << to;
}

TEST_F(Http, AnAbsentServiceFailsOnlyAfterSendHasReturned) {
    QObject context;
    std::optional<HttpResponse> response;
    // An address without scheme and host cannot succeed, but the failure must not be reported from
    // inside send(), where the caller does not have the returned pointer yet.
    const QPointer<HttpCall> call = HttpClient::send({.url = QUrl("/json")}, &context, [&](auto r) { response = r; });
    EXPECT_FALSE(response);
    ASSERT_TRUE(test::waitUntil([&] { return !call; }));
    EXPECT_FALSE(response.value_or(HttpResponse{}).ok());
}

TEST_F(Http, PostsHeadersAndBodyAndKeepsTheBodyOfAnError) {
    server.Post("/login", [](const services::Request& request) {
        // Echoes the token in front of the body, so the one text "abc{}" shows that both were sent
        // and that the body of a 403 is kept.
        return Reply{.status = 403, .body = request.Header("token") + request.body};
    });
    const HttpResponse response =
        HttpClient::sendAndWait({.method = HttpRequest::Post,
                                 .url = url("/login"),
                                 .headers = {{"token", "abc"}, {"Content-Type", "application/json"}},
                                 .body = "{}"});
    EXPECT_FALSE(response.ok());
    EXPECT_EQ(response.status, 403);
    EXPECT_EQ(response.body, "abc{}");
}

TEST_F(Http, StreamsARedirectedDownloadIntoTheSinkWithProgress) {
    // The redirect has a body too. The sink must end up equal to the content, so "Moved" may not
    // get into it.
    server.Get("/moved", [this](const auto&) {
        return Reply{.status = 302, .body = "Moved", .headers = {{"Location", server.Url("/file")}}};
    });
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    std::pair<qint64, qint64> progress;
    bool succeeded = false;
    const QPointer<HttpCall> call =
        HttpClient::send({.url = url("/moved"), .followRedirects = true, .sink = &sink}, &sink,
                         [&](const HttpResponse& response) { succeeded = response.ok(); });
    // Connecting after send() is early enough, because the transfer advances only when waitUntil()
    // runs the event loop.
    QObject::connect(call, &HttpCall::sProgress, [&](qint64 received, qint64 total) { progress = {received, total}; });

    ASSERT_TRUE(test::waitUntil([&] { return !call; }));
    EXPECT_TRUE(succeeded);
    // Compared inside EXPECT_TRUE, so a mismatch does not print 300,000 bytes.
    EXPECT_TRUE(sink.data().toStdString() == content);
    EXPECT_EQ(progress, (std::pair<qint64, qint64>(content.size(), content.size())));
}

TEST_F(Http, FollowsARedirectOnlyWhenAskedAndNeverToAnInsecureAddress) {
    server.Script("/moved", {.reply = Reply::Redirect(server.Url("/file"))});
    EXPECT_FALSE(HttpClient::sendAndWait({.url = url("/moved")}).ok());

    // This address reaches the server, but is not a loopback address.
    server.Script("/moved", {.reply = Reply::Redirect("http://0.0.0.0:" + std::to_string(server.Port()) + "/file")});
    EXPECT_THAT(HttpClient::sendAndWait({.url = url("/moved"), .followRedirects = true}).error.toStdString(),
                testing::HasSubstr("insecure"));
    // The error text alone would not show whether the target was contacted. The empty list does,
    // for both redirects.
    EXPECT_TRUE(server.Requests("/file").empty());
}

/// Each redirect followed is one more request: a server that never stops redirecting is left after 50.
TEST_F(Http, FollowsAtMostFiftyRedirects) {
    std::atomic<int> lastStep = 0; // Read on the server's threads.
    server.Get("/moved/*", [&](const services::Request& request) {
        // /moved/7 gives step 7 and leads on to /moved/8, unless 7 is the last step.
        const int step = std::stoi(request.path.substr(std::string("/moved/").size()));
        return step == lastStep ? Reply::Json(content)
                                : Reply::Redirect(server.Url("/moved/" + std::to_string(step + 1)));
    });
    for (const int redirects : {3, 50, 51}) {
        lastStep = redirects;
        // The server's record runs on through the loop, so only the growth since this point
        // belongs to the current round.
        const std::size_t before = server.Requests("/moved/*").size();
        const HttpResponse response =
            HttpClient::sendAndWait({.url = url("/moved/0"), .timeLimit = 5s, .followRedirects = true});
        EXPECT_EQ(response.error, redirects <= 50 ? "" : "The server redirected too often.") << redirects;
        EXPECT_EQ(response.body.size(), redirects <= 50 ? content.size() : 0) << redirects;
        // The first request comes on top of the redirects followed: 3 make 4 requests and 50 make
        // 51. With 51 it is 51 too, as the last redirect is not followed.
        EXPECT_EQ(server.Requests("/moved/*").size() - before, std::min(redirects, 50) + 1) << redirects;
    }
}

TEST_F(Http, ABrokenTransferIsAFailure) {
    for (const bool chunked : {false, true}) {
        // With a size announced, the missing bytes can be counted. Without one, only the lack of a
        // proper end tells that the transfer is incomplete.
        server.Script("/file", {.cut_after_bytes = 1000, .hide_size = chunked});
        EXPECT_EQ(HttpClient::sendAndWait({.url = url()}).error, "The transfer was cut short.") << chunked;
    }
    server.Script("/file", {.stall_after_bytes = 1000});
    EXPECT_EQ(HttpClient::sendAndWait({.url = url(), .idleLimit = 100ms}).error, "The request timed out.");
    // At 2000 bytes a second the 300,000 bytes would take 150 seconds without a long pause, so the
    // limit on the total time has to end the call.
    server.Script("/file", {.bytes_per_second = 2000});
    EXPECT_EQ(HttpClient::sendAndWait({.url = url(), .timeLimit = 100ms}).error, "The request timed out.");

    server.ClearFaults();
    // Writing to this device fails as on a full disk. Unbuffered, the failure shows at the write
    // itself and not at a later flush.
    QFile fullDisk("/dev/full");
    ASSERT_TRUE(fullDisk.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    EXPECT_FALSE(HttpClient::sendAndWait({.url = url(), .sink = &fullDisk}).ok());
}

TEST_F(Http, AReplyPastItsLimitFailsAtOnceAndKeepsNothing) {
    // 2 MiB, which is more than a body held in memory may have by default.
    const std::string big = test::SeededBytes(2 << 20);
    server.Get("/token", [](const auto&) { return Reply::Json(R"({"code":200,"data":{"token":"A)"); });
    server.Get("/big", [&big](const auto&) { return Reply::Json(big); });
    const auto endless = [](int status) {
        return services::Fault{.reply = Reply{.status = status, .body = "A"}, .endless = true};
    };
    services::Fields manyHeaders;
    // About 100 kB in total, though each line is far shorter than the 20,000 characters of the
    // case with one long line.
    for (int line = 0; line < 100; ++line)
        manyHeaders["X-Line-" + std::to_string(line)] = std::string(1000, 'a');
    struct Case {
        const char* name;
        std::string path;
        services::Fault fault;
        HttpRequest request;
        bool intoSink = false;
    };
    // An empty request means the default limits. The cases that overfill a sink set sinkBodyLimit
    // themselves, because a sink's default lies far higher; the error page with a sink does not
    // need it, as it falls under the limit for held bodies.
    const Case cases[] = {
        {"endless", "/token", {.endless = true}, {}},
        {"endless error page", "/token", endless(500), {}},
        {"endless error page with a sink", "/token", endless(404), {}, true},
        {"endless into a sink", "/token", {.endless = true}, {.sinkBodyLimit = 5 << 20}, true},
        // It would stall after the first bytes: the announced size alone must fail it.
        {"announced", "/big", {.stall_after_bytes = 1000}, {}},
        {"announced, into a sink", "/big", {.stall_after_bytes = 1000}, {.sinkBodyLimit = 1 << 20}, true},
        {"without a size", "/big", {.hide_size = true}, {}},
        {"one byte more than asked for", "/file", {}, {.heldBodyLimit = 299'999}},
        {"one byte more than 1 MiB", "/token", {.reply = Reply::Json(big.substr(0, (1 << 20) + 1))}, {}},
        // Each is far below what the network library would take.
        {"a long header line", "/token", {.reply = Reply{.headers = {{"X-Long", std::string(20'000, 'a')}}}}, {}},
        {"many header lines", "/token", {.reply = Reply{.headers = manyHeaders}}, {}},
    };
    for (const auto& [name, path, fault, request, intoSink] : cases) {
        QFile sink(name);
        ASSERT_TRUE(sink.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        server.Script(path, fault);
        HttpRequest withUrl = request;
        withUrl.url = url(path);
        withUrl.sink = intoSink ? &sink : nullptr;
        withUrl.timeLimit = 5s; // A call that is not cut off ends here, with another error.
        const HttpResponse response = HttpClient::sendAndWait(withUrl);
        EXPECT_EQ(response.error, "The server's reply is too large.") << name;
        EXPECT_TRUE(response.body.isEmpty()) << name;
        // An error page is held, as the caller reads it, and never goes into the sink.
        const bool isErrorPage = fault.reply && fault.reply->status >= 400;
        // A sink may have taken bytes up to its limit before the call was cut off. Without a sink
        // in use, or with an error page, the file has to be empty.
        EXPECT_LE(sink.size(), intoSink && !isErrorPage ? withUrl.sinkBodyLimit : 0) << name;
        server.ClearFaults();
    }
}

TEST_F(Http, EveryFramingOfAReplyIsBoundedBeforeItIsHeldAndTheLoopAnswersMeanwhile) {
    constexpr qint64 kLimitBytes = 1 << 20;
    for (const bool intoSink : {false, true}) {
        for (const auto& hostile : test::HostileReply::all(Reply::Json(R"({"code":200,"data":{"token":"A)"))) {
            const std::string name = hostile.name() + (intoSink ? ", into a sink" : "");
            QFile sink(QString::fromStdString(name));
            ASSERT_TRUE(sink.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            server.Script("/token", hostile.fault());
            // Created after the fault is scripted and before the call is sent, so that the
            // measured span covers the whole transfer.
            const test::MemoryPeak memory;

            const test::LongestLoopGap gap;
            std::optional<HttpResponse> response;
            // Uses send() so that the test's own event loop carries the transfer, as its longest
            // pause is measured.
            const QPointer<HttpCall> call =
                HttpClient::send({.url = url("/token"),
                                  .timeLimit = 5s,
                                  .sink = intoSink ? &sink : nullptr,
                                  .sinkBodyLimit = kLimitBytes},
                                 &sink, [&](const HttpResponse& answer) { response = answer; });
            ASSERT_TRUE(test::waitUntil([&] { return response.has_value(); })) << name;

            // Has to be asked before the size: a compressed reply for a sink is refused for its
            // encoding even if it would also be too large. Replies that are neither have no fixed
            // error text here and just have to fail.
            if (hostile.isCompressed() && intoSink) { // A file is asked for as it is.
                EXPECT_EQ(response->error, kUnaskedEncoding) << name;
            } else if (hostile.isTooLarge()) {
                EXPECT_EQ(response->error, "The server's reply is too large.") << name;
            }
            EXPECT_FALSE(response->ok()) << name;
            // Running into the five seconds would be a failure as well, but it would mean that the
            // reply itself had not been refused.
            EXPECT_NE(response->error, "The request timed out.") << name;
            EXPECT_EQ(hostile.whyNotRefused(memory, kLimitBytes), "") << name;
            EXPECT_LT(gap.ms(), test::Widened(100ms).count()) << name;
            EXPECT_TRUE(response->body.isEmpty()) << name;
            EXPECT_LE(sink.size(), kLimitBytes) << name;
            server.ClearFaults();
        }
    }
}

TEST_F(Http, ABusyCallerHoldsTheTransferUpInsteadOfLettingItsBuffersGrow) {
    const test::EndlessBody endless;
    server.Script("/token", endless.fault());
    QFile sink("sink");
    ASSERT_TRUE(sink.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QObject context;
    // The callback counts as a failure, because the call is still running when it is aborted and
    // an aborted call does not report.
    const QPointer<HttpCall> call =
        HttpClient::send({.url = url("/token"), .sink = &sink}, &context, [](const HttpResponse&) { ADD_FAILURE(); });
    ASSERT_TRUE(test::waitUntil([&] { return endless.mostSentBytes() > 0; }));

    // The calling thread is busy, as a window's is now and then, and takes nothing meanwhile.
    std::this_thread::sleep_for(500ms);
    // Read before abort(), while the call is still open and the thread has not returned to its
    // event loop.
    const std::uint64_t sentWhileBusy = endless.mostSentBytes();
    call->abort();
    // With nobody taking data, the server can send only what fits into the buffers on the way. If
    // the client kept reading into memory meanwhile, the count would go on rising past this bound.
    EXPECT_LT(sentWhileBusy, test::EndlessBody::kBufferedBytes);
}

TEST_F(Http, AReplyWithinItsLimitArrivesWhole) {
    server.Get("/big", [](const auto&) { return Reply::Json(test::SeededBytes(2 << 20)); });
    // Exactly at the limit still passes, while 299,999 for the same file is refused in the test of
    // the limits.
    EXPECT_EQ(HttpClient::sendAndWait({.url = url(), .heldBodyLimit = 300'000}).body.size(), 300'000);
    EXPECT_EQ(HttpClient::sendAndWait({.url = url("/big"), .heldBodyLimit = 2 << 20}).body.size(), 2 << 20);
    // Without an announced size the limit applies to the bytes as they are counted, and a body
    // that just fills it must pass there too.
    server.Script("/big", {.hide_size = true});
    EXPECT_EQ(HttpClient::sendAndWait({.url = url("/big"), .heldBodyLimit = 2 << 20}).body.size(), 2 << 20);

    QBuffer sink; // Its own limit, far above that of what is held.
    sink.open(QIODevice::WriteOnly);
    EXPECT_TRUE(HttpClient::sendAndWait({.url = url("/big"), .sink = &sink}).ok());
    EXPECT_EQ(sink.size(), 2 << 20);
}

TEST_F(Http, AnAbortedOrOrphanedCallNeverReports) {
    server.Script("/file", {.stall = true});
    QObject context;
    auto doomed = std::make_unique<QObject>();
    const auto unexpected = [](const HttpResponse&) { ADD_FAILURE(); };
    const QPointer<HttpCall> call = HttpClient::send({.url = url()}, &context, unexpected);
    HttpClient::send({.url = url()}, doomed.get(), unexpected);
    // Has no address and would report a failure soon, but it is aborted before the event loop
    // runs. It does not reach the server, so two requests are expected below.
    HttpClient::send({}, &context, unexpected)->abort();
    // Both calls must have reached the server first, so that the abort and the end of the context
    // hit them in mid-transfer.
    ASSERT_TRUE(test::waitUntil([&] { return server.Requests().size() == 2; }));

    call->abort();
    // Destroying the context is the second way to end a call without a report.
    doomed.reset();
    server.ClearFaults();
    // A complete request keeps the event loop running for a while, in which a callback left over
    // from the ended calls would show up.
    EXPECT_TRUE(HttpClient::sendAndWait({.url = url()}).ok());
    // Calls live as children of their context, so an empty list means that the aborted ones have
    // been deleted.
    EXPECT_TRUE(test::waitUntil([&] { return context.children().isEmpty(); }));
}

TEST_F(Http, AStopFromAnotherThreadEndsABlockingCall) {
    server.Script("/file", {.stall = true});
    HttpResponse response;
    // std::jthread hands its own stop token to the function, which passes it on to the blocking
    // call. The response is written on that thread, so it may be read only after join().
    std::jthread caller([&](const std::stop_token& stop) { response = HttpClient::sendAndWait({.url = url()}, stop); });
    // Waits for the request to arrive, so the stop meets a call that is blocked and not one that
    // has yet to begin.
    ASSERT_TRUE(test::waitUntil([&] { return !server.Requests().empty(); }));
    caller.request_stop();
    caller.join();
    EXPECT_FALSE(response.ok());
}

} // namespace
