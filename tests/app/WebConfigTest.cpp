#include "app/AppUrl.h"
#include "app/Edition.h"
#include "app/StoragePath.h"
#include "platform/Crypto.h"
#include "support/Files.h"
#include "support/Qt.h"
#include "support/TestServices.h"
#include "support/TimeBounds.h"

#include <QElapsedTimer>

#include <gmock/gmock.h>

namespace {

using services::Reply;

TEST(WebConfig, WithoutADeploymentThereIsNoHostToCall) {
    EXPECT_FALSE(AppUrl::instance()->fetchClientConfig());
    EXPECT_EQ(AppUrl::instance()->login(), "");
    EXPECT_EQ(AppUrl::instance()->argSite(), 28);
}

TEST(WebConfig, APathCannotLeadARequestToAnotherServer) {
    const QString server = "https://a.example";
    for (const char* path : {"/x", "//b.example/x", "https://a.example/x", "https://a.example:443/x"})
        EXPECT_EQ(AppUrl::addressOn(server, path, "key").host(), "a.example") << path;
    for (const char* path : {"@b.example/x", ".b.example/x", ":8080/x", "", "x", "https://b.example/x",
                             "http://a.example/x", "https://a.example:444/x", "https://ada@a.example/x",
                             "%40b.example/x", "\\\\b.example\\x", "https:b.example/x"})
        EXPECT_TRUE(AppUrl::addressOn(server, path, "key").isEmpty()) << path;
    EXPECT_TRUE(AppUrl::addressOn("", "/x", "key").isEmpty());
}

TEST(WebConfig, TheLocalServicesAnswerWithTheEditionsValues) {
    test::TestServices services;
    const QJsonObject edition = std::exchange(editionUrls(), {});
    StoragePath::language("de");
    ASSERT_TRUE(AppUrl::instance()->fetchClientConfig());

    EXPECT_TRUE(editionUrls() == edition);
    EXPECT_EQ(AppUrl::instance()->login().toStdString(), services.server().Url("/gu/login"));
    const services::Request request = services.server().Requests("/cliconf/sonaro").at(0);
    EXPECT_EQ(request.body, "{\n    \"lang\": \"de\"\n}\n");
    EXPECT_EQ(request.Header("x-version"), "2.1.0");
}

TEST(WebConfig, ARemoteConfigurationReplacesAndDoesNotMerge) {
    const test::TestServices services;
    test::WriteFile(services.site().state_folder / "client-config.json",
                    R"({"useOemSitePage": true, "oemApiServer": "https://oem.example", "login": "/in",
                        "oemProductPage": "any", "oemProductPage_de": "deutsch"})");
    AppUrl* urls = AppUrl::instance();
    ASSERT_TRUE(urls->fetchClientConfig());

    EXPECT_EQ(urls->login(), "https://oem.example/in");
    EXPECT_EQ(urls->pageServer(), "");
    EXPECT_EQ(urls->jsServer(), "");
    EXPECT_EQ(urls->oemProductPage(), "any");
    StoragePath::language("de");
    EXPECT_EQ(urls->oemProductPage(), "deutsch");
}

TEST(WebConfig, AnUnusableReplyLeavesTheEditionsValues) {
    test::TestServices services;
    const platform::Deployment& keys = services.site().deployment;
    const auto encrypted = [&](const char* text) {
        return platform::EncryptAesCbc(keys.client_config_key.substr(0, 32), keys.client_config_iv, text);
    };
    const auto data = [](const std::string& cipher) {
        return Reply::Json(R"({"data":")" + platform::ToBase64(cipher) + R"("})");
    };
    const std::string twoBlocks = encrypted(R"({"pageServer":1})");
    const QJsonObject edition = editionUrls();

    for (const Reply& reply :
         {Reply::Status(500), Reply::Json("<html>"), Reply::Json("{}"), data(""), data(encrypted("[1]")),
          data(twoBlocks.substr(0, 16)), data(twoBlocks.substr(0, 31)), data(test::SeededBytes(64))}) {
        services.server().Script("*", {.reply = reply});
        EXPECT_EQ(AppUrl::instance()->fetchClientConfig(), reply.status == 200);
        EXPECT_TRUE(editionUrls() == edition) << reply.body;
    }
}

TEST(WebConfig, AHostileReplyIsRefusedWithinTheStartsWait) {
    test::TestServices services;
    const platform::Deployment& keys = services.site().deployment;
    const std::string cipher =
        platform::EncryptAesCbc(keys.client_config_key.substr(0, 32), keys.client_config_iv, R"({"pageServer":1})");
    const QJsonObject edition = editionUrls();
    for (const auto& hostile : test::HostileReply::all(Reply::Json(R"({"data":")" + platform::ToBase64(cipher)))) {
        services.server().Script("*", hostile.fault());
        const test::MemoryPeak memory;
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(AppUrl::instance()->fetchClientConfig()) << hostile.name();
        // Its own limit, which a refused reply must not need.
        EXPECT_LT(clock.elapsed(), test::Widened(std::chrono::milliseconds(3000)).count()) << hostile.name();
        EXPECT_EQ(hostile.whyNotRefused(memory), "") << hostile.name();
        EXPECT_TRUE(editionUrls() == edition) << hostile.name();
    }
}

TEST(WebConfig, PagesAreInTheUiLanguage) {
    for (const auto& [code, path] : {std::pair{"en", ""}, {"zh-cn", ""}, {"ZH-TW", "/zh-tw"}, {"de", "/de"}}) {
        StoragePath::language(code);
        EXPECT_EQ(AppUrl::instance()->languagePath(), path) << code;
    }
}

} // namespace
