/*
 * Queues events in the shared GAnalytics instance, has it post them to the test server and checks
 * what arrived there. The tests fill the queue first and then call deliver(), which turns sending
 * on, waits until the saved queue is empty and returns the recorded posts. names() reduces those
 * posts to their event names, so order, repeats and drops show in one list.
 */
#include "app/GAnalytics.h"
#include "app/JsonText.h"
#include "support/Qt.h"
#include "support/TestServices.h"

#include <QDateTime>

#include <gmock/gmock.h>

namespace {

class Analytics : public testing::Test {
protected:
    Analytics() { analytics->setClientId("client"); }

    std::vector<services::Request> deliver() {
        analytics->setSendInterval(10);
        EXPECT_FALSE(analytics->setSending(true));
        EXPECT_TRUE(test::waitUntil([this] { return analytics->saveQueue().isEmpty(); }));
        return services.server().Requests("/mp/collect");
    }

    static QStringList names(const std::vector<services::Request>& posts) {
        QStringList result;
        for (const services::Request& post : posts)
            result << parseJsonObject(post.body.c_str()).value("events")[0]["name"].toString();
        return result;
    }

    test::TestServices services;
    GAnalytics* analytics = GAnalytics::instance();
};

TEST_F(Analytics, PostsEachEventInOrder) {
    analytics->setMeasurementId("G-1");
    analytics->setApiSecret("secret");
    analytics->sendEventWithParam("queue", "export", "format", "wav");
    // The last argument joins the name, giving mode_stems, while the third must not appear in the
    // body.
    analytics->sendEvent("queue", "mode", "unsent", "stems");
    sendAnalyticsEvent("");
    sendAnalyticsEvent("plain");

    const auto posts = deliver();
    ASSERT_EQ(names(posts), (QStringList{"export", "mode_stems", "plain"}));
    EXPECT_EQ(posts[0].target, "/mp/collect?measurement_id=G-1&api_secret=secret");
    EXPECT_EQ(posts[0].body, R"({"client_id":"client","events":[{"name":"export","params":{"category":"queue",)"
                             R"("engagement_time_msec":100,"format":"wav","operation_system":"Windows",)"
                             R"("session_id":"client"}}]})");
    EXPECT_THAT(posts[1].body, testing::Not(testing::HasSubstr("unsent")));
    // The first post keeps the connection open for those behind it, and the last one closes it.
    EXPECT_EQ(posts[0].Header("connection"), "keep-alive");
    EXPECT_EQ(posts[2].Header("connection"), "close");
}

TEST_F(Analytics, ARefusedEventIsTriedAgainAndHoldsUpTheRest) {
    const test::EndlessBody endless;
    // Two plain refusals and one whose body does not end make three failed tries, so "first" is
    // posted four times before "second" gets its turn.
    services.server().Script("/mp/collect", {.times = 2, .reply = services::Reply::Status(500)});
    services.server().Script("/mp/collect", endless.fault(1, services::Reply::Status(500)));
    sendAnalyticsEvent("first");
    sendAnalyticsEvent("second");
    EXPECT_EQ(names(deliver()), (QStringList{"first", "first", "first", "first", "second"}));
    EXPECT_TRUE(endless.wasCutOff());
}

TEST_F(Analytics, AnEventOlderThanFourHoursIsDropped) {
    // 242 minutes is just past the limit of 240, and 170 is within it. The number doubles as the
    // event's name.
    for (const int minutes : {242, 170}) {
        const QDateTime time = QDateTime::currentDateTime().addSecs(-60 * minutes);
        analytics->restoreQueue(
            {QString(R"({"events":[{"name":"%1"}]})").arg(minutes), time.toString("yyyy,MM,dd-hh:mm::ss:zzz")});
    }
    EXPECT_EQ(names(deliver()), QStringList{"170"});
}

} // namespace
