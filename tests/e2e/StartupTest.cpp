#include "app/Config.h"
#include "app/Database.h"
#include "app/Files.h"
#include "app/StoragePath.h"
#include "e2e/DesktopTest.h"
#include "support/Files.h"
#include "support/Qt.h"
#include "support/TestServices.h"

#include <QDir>
#include <QSqlQuery>
#include <QUuid>

#include <gmock/gmock.h>

#include <csignal>

namespace test {
namespace {

using namespace std::chrono_literals;
using Startup = DesktopTest;

/// Reads the program's file without setting it up.
QString storedText(const QString& statement) {
    QSqlQuery query(statement, Database::acquireConnection());
    return query.next() ? query.value(0).toString() : QString();
}

TEST_F(Startup, AFirstStartWithoutADeploymentSetsUpTheSettings) {
    Program& sonaro = startSonaro();
    ASSERT_TRUE(windowAppears("Sonaro"));

    EXPECT_EQ(storedText("SELECT value FROM config WHERE param = 'dbversion'"), "18");
    EXPECT_EQ(storedText("SELECT path FROM location WHERE id = 1"), QDir::homePath() + "/Downloads/Sonaro/");
    const QString clientId = storedText("SELECT value FROM config WHERE param = 'ga_client_id'");
    EXPECT_FALSE(QUuid(clientId).isNull());
    EXPECT_EQ(clientId.size(), 38);

    quitSonaro();
    EXPECT_EQ(sonaro.exitCodeWithin(), 0);
}

TEST_F(Startup, CallsTheServicesOfTheDeployment) {
    TestServices services;
    startSonaro();
    ASSERT_TRUE(waitUntil([&] { return services.server().Requests("/mp/collect").size() >= 2; }));

    EXPECT_EQ(services.server().Requests().front().path, "/cliconf/sonaro");
    const services::Request first = services.server().Requests("/mp/collect").front();
    EXPECT_EQ(first.Parameter("api_secret"), services.site().deployment.ga_api_secret);
    EXPECT_THAT(first.body, testing::HasSubstr("new_user_win"));
    EXPECT_THAT(first.body, testing::HasSubstr(Config::instance()->getGaClientId().toStdString()));
    EXPECT_TRUE(waitUntil([] { return Config::instance()->getCity() == "Localhost"; }));
}

TEST_F(Startup, ASecondStartBringsUpTheFirstOnesWindow) {
    TestServices services;
    Program& first = startSonaro({"-m"});
    ASSERT_TRUE(waitUntil([&] { return !services.server().Requests("/mp/collect").empty(); }));
    EXPECT_EQ(findWindow("Sonaro"), "");

    EXPECT_EQ(startSonaro().exitCodeWithin(), 255);
    ASSERT_TRUE(windowAppears("Sonaro"));

    Program::output("xdotool", {"windowminimize", "--sync", findWindow("Sonaro")});
    ASSERT_TRUE(waitUntil([] { return findWindow("Sonaro").isEmpty(); }));
    EXPECT_EQ(startSonaro().exitCodeWithin(), 255);
    EXPECT_TRUE(windowAppears("Sonaro"));
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(Startup, StartsAgainAfterACleanExitAndAfterBeingKilled) {
    for (const bool killed : {false, true, false}) {
        Program& sonaro = startSonaro();
        ASSERT_TRUE(windowAppears("Sonaro"));
        killed ? sonaro.kill() : quitSonaro();
        EXPECT_EQ(sonaro.exitCodeWithin(), killed ? -1 : 0);
        ASSERT_TRUE(waitUntil([] { return findWindow("Sonaro").isEmpty(); }));
    }
}

TEST_F(Startup, SilentServicesHoldUpNeitherTheStartNorTheEnd) {
    TestServices services;
    services.server().Script("*", {.stall = true});
    Program& sonaro = startSonaro();
    ASSERT_TRUE(windowAppears("Sonaro"));
    ASSERT_TRUE(waitUntil([&] {
        return !services.server().Requests("/json").empty() && !services.server().Requests("/mp/collect").empty();
    }));

    quitSonaro();
    EXPECT_EQ(sonaro.exitCodeWithin(5s), 0); // The lookup's own limit is further off.
}

TEST_F(Startup, QuittingDuringTheLocationLookupLeavesTheHardwareReportForTheNextStart) {
    TestServices services;
    services.server().Script("/json", {.stall = true});
    Program& first = startSonaro();
    ASSERT_TRUE(windowAppears("Sonaro"));
    ASSERT_TRUE(waitUntil([&] { return !services.server().Requests("/json").empty(); }));
    quitSonaro();
    EXPECT_EQ(first.exitCodeWithin(5s), 0);
    EXPECT_EQ(Config::instance()->getHardware(), 0);

    services.server().ClearFaults();
    Program& second = startSonaro();
    ASSERT_TRUE(windowAppears("Sonaro"));
    ASSERT_TRUE(waitUntil([&] { return services.server().Requests("/dl/uploadLog").size() == 1; }));
    EXPECT_TRUE(waitUntil([] { return Config::instance()->getHardware() == 1; }));
    quitSonaro();
    EXPECT_EQ(second.exitCodeWithin(), 0);
}

TEST_F(Startup, ACrashLeavesOneReportThatNamesOurFunctions) {
    Program& sonaro = startSonaro();
    ASSERT_TRUE(windowAppears("Sonaro"));
    kill(static_cast<pid_t>(sonaro.processId()), SIGSEGV);
    ASSERT_TRUE(sonaro.waitForFinished());

    const QStringList reports = QDir::current().entryList({"*.dmp"});
    ASSERT_EQ(reports.size(), 1);
    EXPECT_THAT(readTextFile(reports[0]).toStdString(),
                testing::AllOf(testing::HasSubstr("SIGSEGV"), testing::HasSubstr("Sonaro(main+")));
}

TEST_F(Startup, WithoutTheSkinFileItShowsAnErrorAndCreatesNothing) {
    const QString copy = toQString(NewFolder() / "Sonaro");
    ASSERT_TRUE(QFile::copy(sonaroPath(), copy));
    Program& sonaro = startSonaro({}, copy);
    ASSERT_TRUE(windowAppears("Error"));
    closeWindow("Error");

    EXPECT_EQ(sonaro.exitCodeWithin(), 255);
    EXPECT_FALSE(fileExists(StoragePath::databaseFile()));
}

} // namespace
} // namespace test
