#include "account/AccountFixture.h"
#include "app/Database.h"
#include "app/JsonText.h"

#include <QJsonObject>
#include <QSignalSpy>

using namespace std::chrono_literals;
using namespace test;
using services::Reply;

namespace {

using UserTest = AccountFixture;

constexpr char kUserInfo[] = "/gu/getUserInfo";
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
    EXPECT_EQ(config().getMemberRememberLoginPwd(), kPassword);
    ASSERT_TRUE(waitUntil([&] { return count("/gu/logout") == 1; }));
    EXPECT_EQ(last("/gu/logout").Header("token"), token.toStdString());
}

TEST_F(UserTest, TheStoredAccountIsRestoredWithoutTheService) {
    config().setUserInfo(kCached);
    EXPECT_EQ(user().displayName(), "Ada L");
    EXPECT_FALSE(user().isLoggedIn());
    EXPECT_TRUE(waitUntil([] { return user().isLoggedIn(); }));
    EXPECT_EQ(count("*"), 0u);
}

TEST_F(UserTest, NothingThatWasUnderWaySignsTheUserInAfterALogout) {
    const QString token = createAccount();
    config().setUserInfo(kCached);
    stall(kUserInfo);
    answer("/gu/login", Reply::Status(500), 1);
    answer("/gu/logout", Reply::Status(500)); // The token stays good.
    user().setToken(token);
    user().login(kEmail, kPassword);
    ASSERT_TRUE(waitUntil([&] { return count(kUserInfo) > 0 && count("/gu/login") > 0; }));

    user().logout();
    ASSERT_TRUE(waitUntil([&] { return count("/gu/logout") == 1; }));
    m_services.server().ClearFaults();
    user().tryLogin();
    test::letPass(1200ms);
    EXPECT_FALSE(user().isLoggedIn());
    EXPECT_EQ(config().getAccountToken(), "");
}

TEST_F(UserTest, TheReplyForAnEarlierTokenIsIgnored) {
    const QString earlier = createAccount("earlier@example.com");
    const QString later = createAccount();
    m_services.server().Script(kUserInfo, {.times = 1, .stall = true});
    user().setToken(earlier);
    ASSERT_TRUE(waitUntil([&] { return count(kUserInfo) == 1; }));
    user().setToken(later);
    ASSERT_TRUE(waitUntil([] { return user().isLoggedIn(); }));
    m_services.server().ClearFaults();
    test::letPass(200ms);
    EXPECT_EQ(user().email(), kEmail);
    EXPECT_EQ(config().getAccountToken(), later);
}

TEST_F(UserTest, ARefusedLoginIsSentSevenTimes) {
    user().login(kEmail, kPassword);
    ASSERT_TRUE(waitUntil([&] { return count("/gu/login") == 7; }));
    test::letPass(500ms);
    EXPECT_EQ(count("/gu/login"), 7u);
}

TEST_F(UserTest, TheSilentLoginFallsBackOnTheCacheAfterSevenFailures) {
    signIn();
    const QString token = config().getAccountToken();
    answer(kUserInfo, Reply::Json("not JSON"));
    QSignalSpy outcome(&user(), &User::sTokenLoginSuccess);
    user().tryLogin();
    ASSERT_TRUE(waitUntil([&] { return !outcome.isEmpty(); }));
    EXPECT_TRUE(outcome[0][0].toBool());
    EXPECT_EQ(count(kUserInfo), 1u + 7u);
    EXPECT_EQ(config().getAccountToken(), token);
}

TEST_F(UserTest, ARefreshIsRetriedWithItsTokenAndDoesNotPinIt) {
    signIn();
    const QString token = config().getAccountToken();
    answer(kUserInfo, Reply::Status(500), 1);
    QSignalSpy updated(&user(), &User::sUpdateUcContent);
    user().refreshUserInfo();
    ASSERT_TRUE(waitUntil([&] { return updated.size() == 1; }));
    EXPECT_EQ(last(kUserInfo).Header("token"), token.toStdString());

    user().tryLogin();
    ASSERT_TRUE(waitUntil([&] { return updated.size() == 2; }));
    EXPECT_NE(config().getAccountToken(), token);
}

TEST_F(UserTest, AStoredNoticeCountsOnlyForItsOwnAccount) {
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
    EXPECT_EQ(count("/gu/login"), 2u);
}

TEST_F(UserTest, TheHardwareIsReportedOnceEvenWhenThatFails) {
    answer("/dl/uploadLog", Reply::Status(500));
    User::uploadHardWare();
    User::uploadHardWare();
    ASSERT_EQ(count("/dl/uploadLog"), 1u);
    const QJsonObject report = parseJsonObject(QString::fromStdString(last("/dl/uploadLog").body));
    EXPECT_EQ(report.keys(), (QStringList{"application", "cpu", "created_at", "gpu", "os_version", "product", "ram"}));
    EXPECT_TRUE(report["created_at"].toString().endsWith('Z'));
}

} // namespace
