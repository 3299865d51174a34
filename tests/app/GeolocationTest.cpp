/*
 * Runs fetchCountry() through a table of cases, each with its own time of last opening and its own
 * scripted reply. The caller's two strings and the stored settings are checked apart, because they
 * can differ.
 */
#include "app/Geolocation.h"

#include "app/Config.h"
#include "support/Qt.h"
#include "support/TestServices.h"

#include <QDateTime>

#include <gmock/gmock.h>

namespace {

using services::Reply;

TEST(Geolocation, AsksOnceADayAndStoresOnlyAnAnswerWithACountry) {
    const struct {
        int hoursAgo;
        Reply reply;
        // What the caller gets. Without a country that is still Porto while Oslo stays stored;
        // unparsable text gives an empty city, and a failed request gives the stored one.
        const char* city;
        const char* storedCity;
        bool endless = false;
    } cases[] = {
        {22, Reply::Json(R"({"country":"PT","city":"Porto"})"), "Oslo", "Oslo"},
        {26, Reply::Json(R"({"country":"PT","city":"Porto"})"), "Porto", "Porto"},
        {26, Reply::Json(R"({"city":"Porto"})"), "Porto", "Oslo"},
        {26, Reply::Json("<html>"), "", "Oslo"},
        {26, Reply::Status(503), "Oslo", "Oslo"},
        {26, Reply::Json(R"({"country":"PT","city":"A)"), "Oslo", "Oslo", true},
    };
    test::TestServices services;
    Config* config = Config::instance();
    for (const auto& [hoursAgo, reply, expectedCity, storedCity, endless] : cases) {
        // Resets what an earlier case may have stored, such as Porto.
        config->setCountry("NO");
        config->setCity("Oslo");
        // 22 hours leave the scripted Porto unused, while 26 let it through.
        config->setLastOpenTime(QDateTime::currentDateTime().addSecs(-3600 * hoursAgo).toString("yyyy-MM-dd hh:mm:ss"));
        const test::EndlessBody endlessBody;
        services.server().Script("/json", endless ? endlessBody.fault(-1, reply) : services::Fault{.reply = reply});

        QString city;
        QString country;
        fetchCountry(city, country);
        EXPECT_EQ(city, expectedCity) << reply.body;
        EXPECT_EQ(config->getCity(), storedCity) << reply.body;
        EXPECT_EQ(endlessBody.wasCutOff(), endless) << reply.body;
    }
}

} // namespace
