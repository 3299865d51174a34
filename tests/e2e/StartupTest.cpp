/*
 * Starts the program in different surroundings and checks how it comes up and how it ends: a fresh
 * home, folders that are open or belong to someone else, a full disk, a running instance, services
 * that stall or misbehave, a crash, a lone executable. The tests judge by windows, exit codes,
 * files, stored settings and the requests that the test services received. A child takes its
 * environment at its start, so whatever changes it must be in place before startSonaro(). A
 * refused start shows a window titled "Error" and, once that is closed, exits with 255.
 */
#include "app/Config.h"
#include "app/Database.h"
#include "app/Files.h"
#include "app/StoragePath.h"
#include "e2e/DesktopTest.h"
#include "e2e/Screen.h"
#include "support/Files.h"
#include "support/PrivateHome.h"
#include "support/Qt.h"
#include "support/SmallDisk.h"
#include "support/TestServices.h"
#include "support/TimeBounds.h"

#include <QDir>
#include <QSqlQuery>
#include <QSystemSemaphore>
#include <QUuid>

#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <utility>

namespace test {
namespace {

using namespace std::chrono_literals;
using Startup = DesktopTest;

namespace fs = std::filesystem;

// A missing file raises no exception here, but its permissions match no mode that the tests
// expect.
fs::perms modeOf(const QString& path) {
    return fs::status(toPath(path)).permissions();
}

/// Reads the program's file without setting it up.
QString storedText(const QString& statement) {
    // The constructor already runs the statement, so next() steps to the first row. No row, or a
    // failed statement, gives an empty string.
    QSqlQuery query(statement, Database::acquireConnection());
    return query.next() ? query.value(0).toString() : QString();
}

TEST_F(Startup, AFirstStartWithoutADeploymentSetsUpTheSettings) {
    Program& sonaro = startSonaro();
    ASSERT_TRUE(windowAppears("Sonaro"));
    EXPECT_EQ(modeOf(QDir::homePath() + "/.local/share/Sonaro"), fs::perms::owner_all);

    EXPECT_EQ(storedText("SELECT value FROM config WHERE param = 'dbversion'"), "18");
    EXPECT_EQ(storedText("SELECT path FROM location WHERE id = 1"), QDir::homePath() + "/Downloads/Sonaro/");
    const QString clientId = storedText("SELECT value FROM config WHERE param = 'ga_client_id'");
    EXPECT_FALSE(QUuid(clientId).isNull());
    // 32 hex digits, 4 hyphens and 2 braces make 38, so the id has to be stored with its braces.
    EXPECT_EQ(clientId.size(), 38);

    quitSonaro();
    EXPECT_EQ(sonaro.exitCodeWithin(), 0);
}

/// Another user could read every stem, and lock the program out with a lock on its lock file.
TEST_F(Startup, TightensItsOwnFoldersAndOnlyThoseWhereTheyWereOpen) {
    using enum fs::perms;
    constexpr auto kOpen = owner_all | group_read | group_exec | others_read | others_exec;
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    const QString localAppData = toQString(NewFolder("local"));
    const ScopedEnvironment local("LOCALAPPDATA", localAppData.toStdString());
    ASSERT_TRUE(QDir().mkpath(dataHome + "/Sonaro"));
    // Set outright, because the mode that mkpath() leaves depends on the umask.
    for (const QString& folder : {dataHome, dataHome + "/Sonaro", localAppData})
        fs::permissions(toPath(folder), kOpen);

    startSonaro();
    ASSERT_TRUE(windowAppears("Sonaro"));
    // The first five belong to the program and must be closed to others. The last two merely
    // contain its folders and must keep the 0755 they were given.
    for (const auto& [path, mode] : {std::pair{dataHome + "/Sonaro", owner_all},
                                     {dataHome + "/Sonaro/.instance.lock", owner_read | owner_write},
                                     {localAppData + "/Sonaro", owner_all},
                                     {localAppData + "/Temp", owner_all},
                                     {localAppData + "/Temp/Sonaro", owner_all},
                                     {dataHome, kOpen},
                                     {localAppData, kOpen}})
        EXPECT_EQ(modeOf(path), mode) << path.toStdString();
    quitSonaro();
}

/// Whoever made the data folder, or the song list's folder in it, decides who reads what the program keeps there.
TEST_F(Startup, RefusesADataFolderThatAnotherUserOwns) {
    constexpr uid_t kNobody = 65534;
    for (const char* hers : {"Sonaro", "Sonaro/.10c5d0172/dd03a29b/257bd3/ef764b"}) {
        const fs::path dataHome = NewFolder("data");
        const ScopedEnvironment data("XDG_DATA_HOME", dataHome.string());
        const fs::path folder = dataHome / hers;
        fs::create_directories(folder);
        // Closes every folder between the data home and the foreign one, so that the owner of the
        // last is all there is to object to. For "Sonaro" the parent is the data home itself and
        // the loop does nothing; for the deep path it runs four times, ending with "Sonaro".
        for (fs::path mine = folder.parent_path(); mine != dataHome; mine = mine.parent_path())
            fs::permissions(mine, fs::perms::owner_all);
        ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);

        Program& sonaro = startSonaro();
        ASSERT_TRUE(windowAppears("Error")) << hers;
        closeWindow("Error");
        // 255 is the program's own exit code; a signal or a timeout would give -1.
        EXPECT_EQ(sonaro.exitCodeWithin(), 255);
        EXPECT_THAT(NamesIn(folder), testing::IsEmpty()) << hers;
    }
}

/// A lock that cannot be written is not one that a running instance holds: the start says why it ends.
TEST_F(Startup, SaysThatTheDiskOfTheDataFolderIsFull) {
    SMALL_DISK_OR_SKIP(disk);
    // Filled before the start, so that the program's very first write already fails.
    disk.fill();
    const ScopedEnvironment dataHome("XDG_DATA_HOME", disk.root().string());
    // Needed before the start, or the text of the message could not be read.
    const Screen screen;

    Program& sonaro = startSonaro();
    ASSERT_TRUE(windowAppears("Error"));
    EXPECT_EQ(screen.await({"QMessageBox", "qt_msgbox_label"}).text,
              QString("The disk that holds %1 is full.").arg(toQString(disk.root() / "Sonaro")));
    closeWindow("Error");
    EXPECT_EQ(sonaro.exitCodeWithin(), 255);
}

TEST_F(Startup, CallsTheServicesOfTheDeployment) {
    TestServices services;
    startSonaro();
    ASSERT_TRUE(waitUntil([&] { return services.server().Requests("/mp/collect").size() >= 2; }));

    // The first request of all, whatever its path, must be the one for the configuration.
    EXPECT_EQ(services.server().Requests().front().path, "/cliconf/sonaro");
    const services::Request first = services.server().Requests("/mp/collect").front();
    EXPECT_EQ(first.Parameter("api_secret"), services.site().deployment.ga_api_secret);
    EXPECT_THAT(first.body, testing::HasSubstr("new_user_win"));
    EXPECT_THAT(first.body, testing::HasSubstr(Config::instance()->getGaClientId().toStdString()));
    // The city is stored separately from the requests above, so it gets a wait of its own.
    EXPECT_TRUE(waitUntil([] { return Config::instance()->getCity() == "Localhost"; }));
}

/// Every local user may make a System V object at any key first; the start neither uses nor waits on one.
TEST_F(Startup, ASecondStartBringsUpTheFirstOnesWindow) {
    // Its count is 0, so a start that acquired it would block and the waits below would run out.
    const QSystemSemaphore planted("Sonaro" + QDir::homePath(), 0, QSystemSemaphore::Create);
    ASSERT_EQ(planted.error(), QSystemSemaphore::NoError);
    TestServices services;
    // Only the first instance carries the inspector: the later ones end before they would serve it.
    Program& first = [this]() -> Program& {
        const Screen inspected;
        return startSonaro({"-m"});
    }();
    // Started with "-m" the program shows no window, so a request to the services is the sign that
    // it is up.
    ASSERT_TRUE(waitUntil([&] { return !services.server().Requests("/mp/collect").empty(); }));
    EXPECT_EQ(findWindow("Sonaro"), "");

    EXPECT_EQ(startSonaro().exitCodeWithin(), 255);
    ASSERT_TRUE(windowAppears("Sonaro"));

    // Qt sends the window's activation once it has seen the window mapped, and an activation brings a minimized
    // window back: the window is minimized once the program has handled its map and come forward.
    Screen().await({"RuvidRemoveMainWindow"});
    ASSERT_TRUE(waitUntil([] { return Program::output("xdotool", {"getactivewindow"}) == findWindow("Sonaro"); }));
    Program::output("xdotool", {"windowminimize", "--sync", findWindow("Sonaro")});
    // No window found means only that none is visible. The state check at the end tells a
    // minimized program from one that has ended.
    ASSERT_TRUE(waitUntil([] { return findWindow("Sonaro").isEmpty(); }));
    EXPECT_EQ(startSonaro().exitCodeWithin(), 255);
    EXPECT_TRUE(windowAppears("Sonaro"));
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(Startup, StartsAgainAfterACleanExitAndAfterBeingKilled) {
    // Each round starts on what the one before left: the second after a clean exit, the third
    // after a kill, when a stale lock file must not keep the program out.
    for (const bool killed : {false, true, false}) {
        Program& sonaro = startSonaro();
        ASSERT_TRUE(windowAppears("Sonaro"));
        killed ? sonaro.kill() : quitSonaro();
        // A killed child did not exit normally, which exitCodeWithin() reports as -1.
        EXPECT_EQ(sonaro.exitCodeWithin(), killed ? -1 : 0);
        ASSERT_TRUE(waitUntil([] { return findWindow("Sonaro").isEmpty(); }));
    }
}

TEST_F(Startup, SilentServicesHoldUpNeitherTheStartNorTheEnd) {
    TestServices services;
    services.server().Script("*", {.stall = true});
    Program& sonaro = startSonaro();
    ASSERT_TRUE(windowAppears("Sonaro"));
    // Quitting waits until both requests hang; any sooner, the end might not meet an open one.
    ASSERT_TRUE(waitUntil([&] {
        return !services.server().Requests("/json").empty() && !services.server().Requests("/mp/collect").empty();
    }));

    quitSonaro();
    EXPECT_EQ(sonaro.exitCodeWithin(5s), 0); // The lookup's own limit is further off.
}

TEST_F(Startup, HostileServicesHoldUpNeitherTheStartNorTheWindow) {
    constexpr auto kHold = 5s;
    TestServices services;
    // The JSON breaks off inside the token's text. Each round puts one kind of hostile reply on
    // every path and goes through a full start, hold and quit with it.
    for (const auto& hostile : HostileReply::all(services::Reply::Json(R"({"code":200,"data":{"token":"A)"))) {
        services.server().Script("*", hostile.fault());
        const Screen screen;
        const auto start = std::chrono::steady_clock::now();
        Program& sonaro = startSonaro();
        ASSERT_TRUE(windowAppears("Sonaro")) << hostile.name();
        EXPECT_LT(std::chrono::steady_clock::now() - start, Widened(6s)) << hostile.name();

        auto longestAnswer = std::chrono::steady_clock::duration::zero();
        for (const auto end = std::chrono::steady_clock::now() + kHold; std::chrono::steady_clock::now() < end;) {
            const auto asked = std::chrono::steady_clock::now();
            (void)screen.find({"Sonaro"});
            longestAnswer = std::max(longestAnswer, std::chrono::steady_clock::now() - asked);
            // With 100 ms between questions, five seconds give at most about 50 samples.
            letPass(100ms);
        }
        EXPECT_LT(longestAnswer, Widened(1s)) << hostile.name();
        // 600 << 20 is 629145600 bytes, or 600 MiB: a reply gathered without limit would go past
        // it.
        EXPECT_LT(PeakResidentBytes(std::to_string(sonaro.processId())), std::uint64_t{600} << 20) << hostile.name();
        EXPECT_EQ(sonaro.state(), QProcess::Running) << hostile.name();
        quitSonaro();
        EXPECT_EQ(sonaro.exitCodeWithin(5s), 0) << hostile.name();
        // Cleared so that the next round meets its own reply alone.
        services.server().ClearFaults();
    }
}

TEST_F(Startup, QuittingDuringTheLocationLookupLeavesTheHardwareReportForTheNextStart) {
    TestServices services;
    services.server().Script("/json", {.stall = true});
    Program& first = startSonaro();
    ASSERT_TRUE(windowAppears("Sonaro"));
    // The lookup must be under way when the quit comes, since that is the case under test.
    ASSERT_TRUE(waitUntil([&] { return !services.server().Requests("/json").empty(); }));
    quitSonaro();
    EXPECT_EQ(first.exitCodeWithin(5s), 0);
    // Still 0, so the report counts as not sent and the next start has to make up for it.
    EXPECT_EQ(Config::instance()->getHardware(), 0);

    services.server().ClearFaults();
    Program& second = startSonaro();
    ASSERT_TRUE(windowAppears("Sonaro"));
    // The server's record spans both starts, so a report sent by the first would count here too.
    ASSERT_TRUE(waitUntil([&] { return services.server().Requests("/dl/uploadLog").size() == 1; }));
    EXPECT_TRUE(waitUntil([] { return Config::instance()->getHardware() == 1; }));
    quitSonaro();
    EXPECT_EQ(second.exitCodeWithin(), 0);
}

TEST_F(Startup, ACrashLeavesOneReportThatNamesOurFunctions) {
    Program& sonaro = startSonaro();
    ASSERT_TRUE(windowAppears("Sonaro"));
    // A signal sent from outside reaches the program's handler just as one from a bad memory
    // access would.
    kill(static_cast<pid_t>(sonaro.processId()), SIGSEGV);
    ASSERT_TRUE(sonaro.endsWithin());

    const QStringList reports = QDir::current().entryList({"*.dmp"});
    ASSERT_EQ(reports.size(), 1);
    // A frame reads file(function+offset); a bare address without the name would not match.
    EXPECT_THAT(readTextFile(reports[0]).toStdString(),
                testing::AllOf(testing::HasSubstr("SIGSEGV"), testing::HasSubstr("Sonaro(main+")));
}

TEST_F(Startup, WithoutTheSkinFileItShowsAnErrorAndCreatesNothing) {
    const QString copy = toQString(NewFolder() / "Sonaro");
    // Only the executable is copied, so none of the files that normally lie beside it are found.
    ASSERT_TRUE(QFile::copy(sonaroPath(), copy));
    Program& sonaro = startSonaro({}, copy);
    ASSERT_TRUE(windowAppears("Error"));
    closeWindow("Error");

    EXPECT_EQ(sonaro.exitCodeWithin(), 255);
    // The error has to come before any data is set up, so not even the database may exist.
    EXPECT_FALSE(fileExists(StoragePath::databaseFile()));
}

} // namespace
} // namespace test
