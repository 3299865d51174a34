/*
 * Exercises the User singleton and its requests without any dialog: login, logout, silent login
 * from stored data, refresh and the hardware report. Server faults decide when replies come and
 * what they hold, and the tests then look at the stored settings and the number of requests.
 * Several of them release a held reply and wait a little, to show that a late answer changes
 * nothing.
 */
#include "account/AccountFixture.h"
#include "account/AccountRequests.h"
#include "app/AppUrl.h"
#include "app/Database.h"
#include "app/JsonText.h"
#include "platform/Deployment.h"
#include "support/Files.h"
#include "support/TimeBounds.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>

#include <gmock/gmock.h>

#include <thread>

using namespace std::chrono_literals;
using namespace test;
using services::Reply;

namespace {

using UserTest = AccountFixture;

constexpr char kUserInfo[] = "/gu/getUserInfo";
// The service never issued this token, so a login with it can come just from the stored copy.
constexpr char kCached[] = R"({"token": "cached", "username": "Ada", "lastname": "L", "email": "ada@example.com"})";

TEST_F(UserTest, ALoginIsStoredAndALogoutGivesItsTokenUp) {
    signIn();
    const QString token = config().getAccountToken();
    EXPECT_EQ(user().email(), kEmail);
    EXPECT_EQ(parseJsonObject(config().getUserInfo())["token"].toString(), token);
    EXPECT_EQ(Database::instance()->loginEmails(), QStringList{kEmail});

    user().logout();
    EXPECT_FALSE(user().isLoggedIn());
    EXPECT_EQ(config().getAccountToken() + config().getUserInfo() + config().getAccountEmail(), "");
    // Logging out keeps the remembered password, so the login dialog can still offer it.
    EXPECT_EQ(config().getMemberRememberLoginPwd(), kPassword);
    ASSERT_TRUE(waitUntil([&] { return count("/gu/logout") == 1; }));
    // The token is already gone from the settings, so the request must have taken its own copy.
    EXPECT_EQ(last("/gu/logout").Header("token"), token.toStdString());
}

/// The API server's configuration names the account's paths; no path may take the password to another server.
TEST_F(UserTest, NoConfiguredPathSendsTheLoginToAnotherServer) {
    createAccount();
    services::Server other;
    const std::string elsewhere = "127.0.0.1:" + std::to_string(other.Port());
    // Publishes the path in the server's configuration, has the application fetch it, then logs in
    // through it. The fetch must succeed, or the login would go on using the earlier path.
    const auto loginThrough = [&](const std::string& path) {
        const QJsonObject config{{"login", QString::fromStdString(path)}};
        WriteFile(m_services.site().state_folder / "client-config.json", QJsonDocument(config).toJson().toStdString());
        EXPECT_TRUE(AppUrl::instance()->fetchClientConfig());
        const std::optional<AccountReply> reply =
            AccountRequests::sendAndWait(AccountRequests::blockingLogin(kEmail, kPassword));
        return reply && reply->ok();
    };

    // Each form could move the host when joined to the server's address. After a leading @, for
    // instance, the real host would be read as a user name and the other server as the host.
    for (const std::string& path :
         {"@" + elsewhere + "/gu/login", "//" + elsewhere + "/gu/login", "http://" + elsewhere + "/gu/login",
          R"(\\)" + elsewhere + R"(\gu\login)", "%40" + elsewhere + "/gu/login"}) {
        const MessageLog log;
        EXPECT_FALSE(loginThrough(path)) << path;
        EXPECT_TRUE(other.Requests().empty()) << path;
        if (path.starts_with('@')) {
            EXPECT_THAT(MessageLog::text(), testing::HasSubstr("refused the address of login"));
        }
    }
    // An ordinary path still works, so the refusals above were not due to the setup.
    EXPECT_TRUE(loginThrough("/gu/login"));
    EXPECT_EQ(count("/gu/login"), 1u);
}

TEST_F(UserTest, TheStoredAccountIsRestoredWithoutTheService) {
    config().setUserInfo(kCached);
    EXPECT_EQ(user().displayName(), "Ada L");
    // The name is there at once, but the login itself completes later, through the event loop.
    EXPECT_FALSE(user().isLoggedIn());
    EXPECT_TRUE(waitUntil([] { return user().isLoggedIn(); }));
    EXPECT_EQ(count("*"), 0u);
}

TEST_F(UserTest, NothingThatWasUnderWaySignsTheUserInAfterALogout) {
    const QString token = createAccount();
    // Gives the silent login something to fall back on, so that it would sign the user in if the
    // logout did not stop it.
    config().setUserInfo(kCached);
    stall(kUserInfo);
    // Fails once, so this login is waiting to try again when the logout comes.
    answer("/gu/login", Reply::Status(500), 1);
    answer("/gu/logout", Reply::Status(500)); // The token stays good.
    user().setToken(token);
    user().login(kEmail, kPassword);
    ASSERT_TRUE(waitUntil([&] { return count(kUserInfo) > 0 && count("/gu/login") > 0; }));

    user().logout();
    ASSERT_TRUE(waitUntil([&] { return count("/gu/logout") == 1; }));
    m_services.server().ClearFaults();
    // A silent login after the logout must not find anything to use either.
    user().tryLogin();
    test::letPass(1200ms);
    EXPECT_FALSE(user().isLoggedIn());
    EXPECT_EQ(config().getAccountToken(), "");
}

TEST_F(UserTest, TheReplyForAnEarlierTokenIsIgnored) {
    const QString earlier = createAccount("earlier@example.com");
    const QString later = createAccount();
    // Holds just the first check; the one for the later token is answered normally.
    m_services.server().Script(kUserInfo, {.times = 1, .stall = true});
    user().setToken(earlier);
    ASSERT_TRUE(waitUntil([&] { return count(kUserInfo) == 1; }));
    user().setToken(later);
    ASSERT_TRUE(waitUntil([] { return user().isLoggedIn(); }));
    // Now the reply for the earlier token arrives, when the later one is already in use.
    m_services.server().ClearFaults();
    test::letPass(200ms);
    EXPECT_EQ(user().email(), kEmail);
    EXPECT_EQ(config().getAccountToken(), later);
}

TEST_F(UserTest, ARefusedLoginIsSentSevenTimes) {
    const EndlessBody endless;
    // The first two attempts get endless bodies. The other five reach the service, which refuses
    // them because the account was never created.
    m_services.server().Script("/gu/login", endless.fault(2));
    user().login(kEmail, kPassword);
    ASSERT_TRUE(waitUntil([&] { return count("/gu/login") == 7; }));
    // Leaves time for an eighth attempt, which must not come.
    test::letPass(500ms);
    EXPECT_EQ(count("/gu/login"), 7u);
    EXPECT_TRUE(endless.wasCutOff());
}

TEST_F(UserTest, ALoginRefusesEveryHostileReplyBeforeItsLimit) {
    createAccount();
    // Each reply begins like a successful login, so it has to be refused for how it goes on.
    for (const auto& hostile : HostileReply::all(Reply::Json(R"({"code":200,"data":{"token":"A)"))) {
        m_services.server().Script("/gu/login", hostile.fault());
        // Taken before the request, so the peak covers the reading of the reply.
        const MemoryPeak memory;
        const auto start = std::chrono::steady_clock::now();
        const std::optional<AccountReply> reply =
            AccountRequests::sendAndWait(AccountRequests::blockingLogin(kEmail, kPassword));
        EXPECT_FALSE(reply && reply->ok()) << hostile.name();
        EXPECT_LT(std::chrono::steady_clock::now() - start, Widened(2s)) << hostile.name(); // Of its 5 s.
        EXPECT_EQ(hostile.whyNotRefused(memory), "") << hostile.name();
    }
    m_services.server().ClearFaults();
    const std::optional<AccountReply> reply =
        AccountRequests::sendAndWait(AccountRequests::blockingLogin(kEmail, kPassword));
    // The account itself was fine all along, so the failures came from the replies.
    EXPECT_TRUE(reply && reply->ok());
}

TEST_F(UserTest, TheLogNamesNoLoginOfAServersAddress) {
    createAccount();
    const std::filesystem::path file = platform::DeploymentFile();
    std::string deployment = ReadFile(file);
    for (std::size_t at = 0; (at = deployment.find("http://", at)) != std::string::npos; at += 7)
        deployment.insert(at + 7, "user:secret@");
    WriteFile(file, deployment);
    const MessageLog log;
    EXPECT_TRUE(AppUrl::instance()->fetchClientConfig());
    const std::optional<AccountReply> reply =
        AccountRequests::sendAndWait(AccountRequests::blockingLogin(kEmail, kPassword));
    EXPECT_TRUE(reply && reply->ok());
    EXPECT_THAT(MessageLog::text(), testing::HasSubstr("http://127.0.0.1:"));
    EXPECT_THAT(MessageLog::text(), testing::Not(testing::HasSubstr("secret")));
}

TEST_F(UserTest, TheSilentLoginFallsBackOnTheCacheAfterSevenFailures) {
    signIn();
    const QString token = config().getAccountToken();
    answer(kUserInfo, Reply::Json("not JSON"));
    const EndlessBody endless;
    // Served before the plain text scripted above: two endless bodies and five replies that are
    // not JSON make the seven failures.
    m_services.server().Script(kUserInfo, endless.fault(2));
    QSignalSpy outcome(&user(), &User::sTokenLoginSuccess);
    user().tryLogin();
    ASSERT_TRUE(waitUntil([&] { return !outcome.isEmpty(); }));
    EXPECT_TRUE(outcome[0][0].toBool());
    // One check belongs to signIn(), the other seven to the silent login.
    EXPECT_EQ(count(kUserInfo), 1u + 7u);
    EXPECT_EQ(config().getAccountToken(), token);
    EXPECT_TRUE(endless.wasCutOff());
}

TEST_F(UserTest, ARefreshIsRetriedWithItsTokenAndDoesNotPinIt) {
    signIn();
    const QString token = config().getAccountToken();
    // The first refresh fails, so the request looked at below is the retry, which must carry the
    // same token.
    answer(kUserInfo, Reply::Status(500), 1);
    QSignalSpy updated(&user(), &User::sUpdateUcContent);
    user().refreshUserInfo();
    ASSERT_TRUE(waitUntil([&] { return updated.size() == 1; }));
    EXPECT_EQ(last(kUserInfo).Header("token"), token.toStdString());

    user().tryLogin();
    ASSERT_TRUE(waitUntil([&] { return updated.size() == 2; }));
    // A later silent login gets a token of its own, so the refresh must not have tied later
    // requests to the old one.
    EXPECT_NE(config().getAccountToken(), token);
}

TEST_F(UserTest, AStoredNoticeCountsOnlyForItsOwnAccount) {
    // The notice names another account, so it must neither ask this user for a new password nor
    // hold back the silent login.
    config().setRegisterEmail("other@example.com");
    config().setRegisterPwdNotice("reset");
    QSignalSpy asked(&user(), &User::sUserChangePwd);
    signIn();
    user().tryLogin();
    EXPECT_EQ(count("/gu/login"), 2u);
    test::letPass(600ms);
    EXPECT_TRUE(asked.isEmpty());

    config().setRegisterEmail(kEmail);
    user().tryLogin();
    EXPECT_TRUE(waitUntil([&] { return !asked.isEmpty(); }));
    // Now the notice applies: the user is asked for a new password and no third login is sent.
    EXPECT_EQ(count("/gu/login"), 2u);
}

TEST_F(UserTest, TheHardwareIsReportedOnceEvenWhenThatFails) {
    answer("/dl/uploadLog", Reply::Status(500));
    User::uploadHardWare();
    User::uploadHardWare();
    // The first call has sent its report by the time it returns, and the failure still counts as
    // done, so the second call sends nothing.
    ASSERT_EQ(count("/dl/uploadLog"), 1u);
    const QJsonObject report = parseJsonObject(QString::fromStdString(last("/dl/uploadLog").body));
    // QJsonObject returns its keys sorted, so the list is alphabetical.
    EXPECT_EQ(report.keys(), (QStringList{"application", "cpu", "created_at", "gpu", "os_version", "product", "ram"}));
    EXPECT_TRUE(report["created_at"].toString().endsWith('Z'));
}

TEST_F(UserTest, AStopBeforeTheReportLeavesItForTheNextStart) {
    const MessageLog log;
    std::stop_source stopped;
    stopped.request_stop();
    User::uploadHardWare(stopped.get_token());
    // The mark stays unset, which is what lets the next call send the report.
    EXPECT_EQ(config().getHardware(), 0);
    EXPECT_THAT(MessageLog::text(), testing::Not(testing::HasSubstr("importLogFiles")));

    User::uploadHardWare();
    EXPECT_EQ(count("/dl/uploadLog"), 1u);
    EXPECT_EQ(config().getHardware(), 1);
}

TEST_F(UserTest, AStopDuringTheReportMarksItDoneOnlyOnceItHasGoneOut) {
    ASSERT_EQ(config().getHardware(), 0); // As at start-up, the settings are set up before the report's thread starts.
    const auto stopOnce = [](const std::function<bool()>& underWay) {
        // std::jthread passes its own stop token as the function's first argument, so
        // request_stop() reaches the report.
        std::jthread reporting(&User::uploadHardWare);
        EXPECT_TRUE(waitUntil(underWay));
        reporting.request_stop();
        // Joined before the setting is read, so the value is final.
        reporting.join();
        return config().getHardware();
    };
    // It takes the connection and never answers, so the encrypted request cannot go out.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    platform::Deployment deployment = m_services.site().deployment;
    // With https the client must finish a handshake before it sends the report, and this socket
    // never takes part in one.
    deployment.api_server = "https://127.0.0.1:" + std::to_string(silent.serverPort());
    WriteFile(platform::DeploymentFile(), platform::ToJson(deployment));
    EXPECT_EQ(stopOnce([&] { return silent.hasPendingConnections(); }), 0);

    WriteFile(platform::DeploymentFile(), platform::ToJson(m_services.site().deployment));
    // The request arrives but gets no answer, so the stop falls between sending and reply.
    stall("/dl/uploadLog");
    EXPECT_EQ(stopOnce([&] { return count("/dl/uploadLog") == 1; }), 1); // The service may have it.
}

} // namespace
