/*
 * Runs the update windows against a local server and follows the installer from download through
 * signature check to start. The installer is a shell script that adds a line to `starts` in the
 * download folder, so the tests read from that file whether and how often it ran. Faults scripted
 * on the server stall, cut or replace the reply, and clearing them lets the genuine file through.
 * The optional window starts the installer by a press on Install or, after a short wait, by
 * itself; the required one needs no press. Two helper classes hold the settings database or the
 * thread pool, to show that slow work stays off the window's thread.
 */
#include "UpdateFixture.h"
#include "app/Config.h"
#include "app/StoragePath.h"
#include "platform/Crypto.h"
#include "services/Keys.h"
#include "settings/Upgrade.h"
#include "settings/Upgrade10Dlg.h"
#include "settings/UpgradeForce10Dlg.h"
#include "settings/UpgradeProgress10Dlg.h"
#include "settings/UpgradeProgressForce10Dlg.h"
#include "support/TimeBounds.h"
#include "widgets/StdMessageBox.h"

#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextBrowser>
#include <QThreadPool>
#include <QWidget>

#include <sys/stat.h>

#include <future>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;
using services::kInstallerPath;
using services::Reply;
using test::child;

class Installer : public test::UpdateFixture {
protected:
    // The base class has set up the services by now, so their state folder exists to be written
    // to. The file is stored without a signature; the download arrives `kSignatureBytes` longer
    // than `program`.
    Installer() { test::WriteFile(stateFolder() / "installer", program); }

    std::string starts() const { return test::ReadFile(folder / "starts"); }

    static QString buttonText(const QWidget& window) { return child<QLabel>(window, "retryBtnLabel").text(); }
    static bool fails(const QWidget& window) {
        return test::waitUntil([&] { return child(window, "failedLabel").isVisible(); });
    }
    static bool reaches(const QWidget& window, int percent) {
        return test::waitUntil([&] { return child<QProgressBar>(window, "progressBar").value() == percent; });
    }

    /// As the check for updates reads it.
    void readDescription(const std::string& description) {
        // Upgrade is one shared instance, so the `installerSize` read here still bounds downloads
        // made later in the test. The spy has to exist before the check starts, or the signal
        // could be missed. A failed ASSERT leaves this helper but not the test that called it.
        describe(description);
        QWidget window; // Takes the check's card with it.
        Upgrade::instance()->setParentWidget(&window);
        QSignalSpy read(Upgrade::instance(), &Upgrade::sNeedUpgrade);
        Upgrade::instance()->checkUpdate(false);
        ASSERT_TRUE(test::waitUntil([&] { return !read.isEmpty(); }));
        std::filesystem::remove(folder / "upgrade.json"); // Left where the download goes, which should stay empty.
    }

    // The script is 38 bytes long, so `program` has 300,038 and the stall comes after 150,519. The
    // extra 500 outweigh the signature, which is part of the total: without them the truncated
    // percentage would stay at 49.
    void stallHalfway() { server().Script(kInstallerPath, {.stall_after_bytes = program.size() / 2 + 500}); }

    // `exit` ends the script before the shell reaches the random bytes, which are there to give
    // the download some size.
    const std::string program = "#!/bin/sh\necho started >> starts\nexit\n" + test::SeededBytes(300'000);
    const std::filesystem::path folder = test::toPath(StoragePath::downloadingDir());
    const std::filesystem::path file = folder / "sonaro-win.exe";
};

TEST_F(Installer, AnOptionalUpdateIsDownloadedWithProgressAndStartedOnce) {
    stallHalfway();
    Upgrade10Dlg prompt;
    prompt.setVersion("2.2.0");
    prompt.show();
    EXPECT_TRUE(child<QTextBrowser>(prompt, "versionText").toPlainText().startsWith("A new version 2.2.0 "));
    test::click(prompt, "updateBtnLabel");
    EXPECT_FALSE(prompt.isVisible());
    const UpgradeProgress10Dlg* window = UpgradeProgress10Dlg::current();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(isUpgradeInProgress());

    ASSERT_TRUE(reaches(*window, 50));
    EXPECT_EQ(child<QLabel>(*window, "progressLabel").text(), "50%");
    server().ClearFaults();
    ASSERT_TRUE(test::waitUntil([&] { return buttonText(*window) == "Install"; }));
    test::click(*window, "retryBtnLabel");
    ASSERT_TRUE(test::waitUntil([this] { return !starts().empty(); }));
    // Time for the start that the window makes by itself: after the press on Install it must not
    // add a second line.
    test::letPass(700ms);
    EXPECT_EQ(starts(), "started\n");
    // The signature stays at the end of the stored file, where the shell does not reach it because
    // of `exit`.
    EXPECT_TRUE(test::ReadFile(file).starts_with(program));
    EXPECT_EQ(file_size(file), program.size() + platform::kSignatureBytes);
    EXPECT_EQ(Config::instance()->value("version_before_upgrade"), "2100");
    EXPECT_EQ(Config::instance()->value("cache/clear_web_cache_flag"), "0");

    // Closing ends the update, and `current()` turns null, so `window` must not be used after this
    // click.
    test::click(*window, "closeBtn");
    EXPECT_TRUE(test::waitUntil([] { return !UpgradeProgress10Dlg::current() && !isUpgradeInProgress(); }));
}

TEST_F(Installer, ABadDownloadIsNeverStartedAndRetryWorks) {
    // Signed with the key from the services' state folder, as the variants below are, so that a
    // case fails for its own fault and not for a foreign key.
    const std::string genuine = program + platform::Sign(services::InstallerSigningKey(stateFolder()), program);
    std::string tampered = genuine;
    // Byte 1000 lies behind the 38 bytes of script, so the tampered file would still run and leave
    // its line if it were started.
    tampered[1000] ^= 1;
    // Of the same size, but one that compresses well.
    std::string compressible = program;
    // `exit` is found at 33, so the fill begins at 38 and the script stays whole.
    std::fill(compressible.begin() + static_cast<std::ptrdiff_t>(program.find("exit\n") + 5), compressible.end(), '#');
    compressible += platform::Sign(services::InstallerSigningKey(stateFolder()), compressible);
    readDescription(R"({"version": "9.0.0", "installerSize": )" + std::to_string(genuine.size()) + '}');
    const test::EndlessBody endless;
    // Where it can, a case leaves just one thing wrong. Status 203 comes with the genuine signed
    // body, so the status has to fail it; the tampered body has the described size, so the
    // signature has to. One byte too many is enough to exceed the described size.
    const std::map<std::string, services::Fault> faults{
        {"endless", endless.fault(-1, Reply{.body = genuine})},
        {"longer than described", {.reply = Reply{.body = genuine + 'x'}}},
        // It would stall after the first bytes: the announced size alone must fail it.
        {"announced longer than described", {.reply = Reply{.body = genuine + 'x'}, .stall_after_bytes = 1000}},
        {"cut", {.cut_after_bytes = 1000}},
        {"cut, of unknown size", {.cut_after_bytes = 1000, .hide_size = true}},
        {"missing", {.reply = Reply::Status(404)}},
        {"other status", {.reply = Reply{.status = 203, .body = genuine}}},
        {"plain redirect", {.reply = Reply::Redirect("http://other.example/installer")}},
        {"tampered", {.reply = Reply{.body = tampered}}},
        {"unsigned", {.reply = Reply{.body = program}}},
        // Taken as it came, it would be an installer that is not signed.
        {"compressed as it is", {.reply = Reply{.body = compressible}, .bomb = services::Bomb{.inflated_bytes = 0}}},
    };

    // The download begins with the window, without a press. An empty reply makes it fail, so that
    // the loop can start from Retry.
    server().Script(kInstallerPath, {.reply = Reply{}});
    UpgradeProgressForce10Dlg window;
    window.show();
    ASSERT_TRUE(fails(window));
    for (const auto& [name, fault] : faults) {
        server().Script(kInstallerPath, fault);
        EXPECT_EQ(buttonText(window), "Retry");
        test::click(window, "retryBtnLabel");
        EXPECT_FALSE(child(window, "retryBtnLabel").isVisible());
        ASSERT_TRUE(fails(window)) << name;
        // An empty folder shows two things: the rejected download was removed, and nothing ran,
        // since a run would have left `starts` here.
        EXPECT_EQ(test::NamesIn(folder), std::vector<std::string>{}) << name;
    }
    EXPECT_EQ(Config::instance()->value("version_upgrade_success_dialog"), "");
    EXPECT_TRUE(endless.wasCutOff(genuine.size()));

    server().ClearFaults();
    // In the required window this one press both downloads and starts; there is no Install to wait
    // for.
    test::click(window, "retryBtnLabel");
    ASSERT_TRUE(test::waitUntil([this] { return !starts().empty(); }));
    EXPECT_EQ(starts(), "started\n");
}

TEST_F(Installer, AHostileReplyFailsTheDownloadWithLittleTakenIn) {
    const std::string genuine = program + platform::Sign(services::InstallerSigningKey(stateFolder()), program);
    readDescription(R"({"version": "9.0.0", "installerSize": )" + std::to_string(genuine.size()) + '}');
    server().Script(kInstallerPath, {.reply = Reply{}});
    UpgradeProgressForce10Dlg window;
    window.show();
    ASSERT_TRUE(fails(window));
    for (const auto& hostile : test::HostileReply::all(Reply{.body = genuine})) {
        server().Script(kInstallerPath, hostile.fault());
        // Created anew for each reply and before the press, so that the peak belongs to this
        // attempt alone.
        const test::MemoryPeak memory;
        test::click(window, "retryBtnLabel");
        ASSERT_TRUE(fails(window)) << hostile.name();
        EXPECT_EQ(hostile.whyNotRefused(memory, genuine.size()), "") << hostile.name();
        EXPECT_EQ(test::NamesIn(folder), std::vector<std::string>{}) << hostile.name();
    }
}

TEST_F(Installer, ALargeInstallerIsCheckedAndStartedWithoutStillingTheWindow) {
    // The check reads 128 MiB, which takes a plain build a few hundred milliseconds. What it holds is measured by the
    // check's own test: here the download's buffers, once let go, may stay resident under a sanitizer.
    std::string large = program + std::string(std::size_t{128} << 20, '#');
    const std::string signature = platform::Sign(services::InstallerSigningKey(stateFolder()), large);
    // Both versions lie in folders of their own and are served from disk, so the download folder
    // holds just what the window puts there.
    const auto genuine = test::WriteFile(test::NewFolder() / "genuine", large + signature);
    // One changed bit under the signature of the genuine content: size and beginning still fit,
    // and the whole file has to be read to notice.
    large[large.size() / 2] ^= 1;
    const auto tampered = test::WriteFile(test::NewFolder() / "tampered", large + signature);
    large = std::string();

    server().Script(kInstallerPath, {.reply = Reply{}});
    UpgradeProgressForce10Dlg window;
    window.show();
    ASSERT_TRUE(fails(window));
    // The download of the tampered one fails at the check.
    server().Script(kInstallerPath, {.reply = Reply::File(tampered)});
    // Replaced by `emplace()` before each further press, so that each limit covers one operation.
    // Reading 128 MiB on the window's thread would take longer than the 100 ms allowed.
    std::optional<test::LongestLoopGap> gap(std::in_place);
    test::click(window, "retryBtnLabel");
    ASSERT_TRUE(fails(window));
    EXPECT_EQ(test::NamesIn(folder), std::vector<std::string>{});
    EXPECT_LT(gap->ms(), test::Widened(100ms).count());

    // The genuine one is checked after its download and at each start.
    server().Script(kInstallerPath, {.reply = Reply::File(genuine)});
    gap.emplace();
    test::click(window, "retryBtnLabel");
    ASSERT_TRUE(test::waitUntil([this] { return !starts().empty(); }));
    EXPECT_LT(gap->ms(), test::Widened(100ms).count());
    gap.emplace();
    test::click(window, "retryBtnLabel");
    ASSERT_TRUE(test::waitUntil([this] { return starts() == "started\nstarted\n"; }));
    EXPECT_LT(gap->ms(), test::Widened(100ms).count());
}

/// Another program's write lock on the settings, as a disk that is busy writing the installer back delays a write:
/// taken at once, and held until it is let go or for ten seconds at most.
class SettingsHeld {
public:
    // The connection is opened, used and closed in the thread, as Qt ties a connection to the
    // thread that created it. `BEGIN EXCLUSIVE` takes the lock at once, where a plain `BEGIN`
    // would wait for the first access. The inner block destroys `other` before `removeDatabase`,
    // which expects that no copy is in use. The rollback leaves the settings as they were.
    SettingsHeld()
        : m_holder([this] {
              {
                  QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "held settings");
                  other.setDatabaseName(StoragePath::databaseFile());
                  const bool held = other.open() && QSqlQuery(other).exec("BEGIN EXCLUSIVE");
                  m_held.set_value(held);
                  m_letGo.get_future().wait_for(10s);
                  QSqlQuery(other).exec("ROLLBACK");
                  other.close();
              }
              QSqlDatabase::removeDatabase("held settings");
          }) {}
    // Destroying a thread that is still joinable would end the process, so a test that leaves
    // early has to let go here too.
    ~SettingsHeld() { letGo(); }
    SettingsHeld(const SettingsHeld&) = delete;
    SettingsHeld& operator=(const SettingsHeld&) = delete;

    // Waits until the thread has tried to take the lock. It can be called once, because `get()`
    // empties the future.
    bool held() { return m_heldFuture.get(); }
    void letGo() {
        // After the first call the thread is no longer joinable, so the destructor's call does
        // nothing; setting the promise twice would throw.
        if (m_holder.joinable()) {
            m_letGo.set_value();
            m_holder.join();
        }
    }

private:
    std::promise<bool> m_held;
    std::future<bool> m_heldFuture = m_held.get_future();
    std::promise<void> m_letGo;
    // Must stay the last member: the thread uses both promises as soon as it is constructed, and
    // members are initialised in the order they are declared.
    std::thread m_holder;
};

TEST_F(Installer, TheSettingsWrittenBeforeTheStartWaitOffTheWindow) {
    Config::instance()->setUpgradeSuccessDialog(false, 0); // The settings exist before they are held.
    UpgradeProgress10Dlg window;
    window.show();
    SettingsHeld settings;
    ASSERT_TRUE(settings.held());
    const test::LongestLoopGap gap;
    ASSERT_TRUE(test::waitUntil([&] { return buttonText(window) == "Install"; }));
    // Longer than the window waits before it starts the installer by itself, and well below the
    // ten seconds the lock lasts. The start has to wait for the settings, yet the event loop must
    // go on.
    test::letPass(1000ms);
    EXPECT_LT(gap.ms(), test::Widened(100ms).count());
    EXPECT_EQ(starts(), "");

    settings.letGo();
    ASSERT_TRUE(test::waitUntil([this] { return !starts().empty(); }));
    EXPECT_EQ(Config::instance()->value("version_before_upgrade"), "2100");
}

/// Every thread of the pool kept busy until the end of the scope, or for ten seconds at most, so that what is handed to
/// the pool waits there to be seen.
class PoolHeld {
public:
    // One waiting task for each thread the pool may have. The tasks hold their own copies of the
    // shared future, so they may outlive this object, whose destructor releases them without
    // waiting.
    PoolHeld() {
        for (int thread = 0; thread < QThreadPool::globalInstance()->maxThreadCount(); ++thread)
            QThreadPool::globalInstance()->start([heldBy = m_heldBy] { heldBy.wait_for(10s); });
    }
    ~PoolHeld() { m_letGo.set_value(); }
    PoolHeld(const PoolHeld&) = delete;
    PoolHeld& operator=(const PoolHeld&) = delete;

private:
    std::promise<void> m_letGo;
    std::shared_future<void> m_heldBy = m_letGo.get_future().share();
};

/// Whether a descriptor of this process still holds the file, whose name is gone.
bool holdsRemoved(const struct stat& file) {
    // The links lead to the open files even when the names are gone. Device and inode identify the
    // file. The link count of 0 is needed because a new download may get the inode number of a
    // freed file, but that one has a name.
    for (const auto& link : std::filesystem::directory_iterator("/proc/self/fd")) {
        struct stat held {};
        if (stat(link.path().c_str(), &held) == 0 && held.st_dev == file.st_dev && held.st_ino == file.st_ino &&
            held.st_nlink == 0)
            return true;
    }
    return false;
}

/// Freeing a large file takes the file system a few hundred milliseconds: the name of one left from an earlier start,
/// or of a download that is given up, goes at once, and its data on a thread of the pool.
TEST_F(Installer, AnInstallerLeftFromBeforeOrGivenUpIsFreedBesideTheWindow) {
    server().Script(kInstallerPath, {.reply = Reply{}});
    UpgradeProgressForce10Dlg window;
    window.show();
    ASSERT_TRUE(fails(window));
    // Stands for the installer of an earlier start. Its identity is taken now, since the name will
    // belong to the new download.
    test::WriteFile(file, program);
    struct stat left {};
    ASSERT_EQ(stat(file.c_str(), &left), 0);

    server().ClearFaults();
    {
        // With the pool busy, the task that frees the old file has to wait, so its descriptor is
        // still there to be seen right after the click. Without this the file might be gone before
        // the check.
        const PoolHeld pool;
        test::click(window, "retryBtnLabel");
        EXPECT_TRUE(holdsRemoved(left));
    }
    EXPECT_TRUE(test::waitUntil([&] { return !holdsRemoved(left); }));
    ASSERT_TRUE(test::waitUntil([this] { return !starts().empty(); }));
    EXPECT_EQ(starts(), "started\n");

    stallHalfway();
    // Held in an optional so that `reset()` can destroy the window in the middle of its download.
    std::optional<UpgradeProgressForce10Dlg> halfway(std::in_place);
    halfway->show();
    ASSERT_TRUE(reaches(*halfway, 50));
    struct stat partial {};
    ASSERT_EQ(stat(file.c_str(), &partial), 0);
    {
        const PoolHeld pool;
        halfway.reset();
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_TRUE(holdsRemoved(partial));
    }
    EXPECT_TRUE(test::waitUntil([&] { return !holdsRemoved(partial); }));
}

TEST_F(Installer, AFileThatIsSwappedAfterItsDownloadIsNotStarted) {
    UpgradeProgress10Dlg window;
    window.show();
    ASSERT_TRUE(test::waitUntil([&] { return buttonText(window) == "Install"; }));
    // The same script without its signature. It would run and write `starts` if the window relied
    // on the check made after the download instead of checking again before the start.
    test::WriteFile(file, program);
    EXPECT_TRUE(fails(window));
    EXPECT_EQ(starts(), "");
}

TEST_F(Installer, TheFirstPressMinimisesAQuickSecondOneNotAndCancelEndsTheDownload) {
    stallHalfway();
    auto* window = new UpgradeProgress10Dlg;
    window->show();
    ASSERT_TRUE(reaches(*window, 50));
    EXPECT_EQ(buttonText(*window), "Run in Background");
    test::click(*window, "retryBtnLabel");
    EXPECT_TRUE(window->isMinimized());
    window->bringForward();
    EXPECT_FALSE(window->isMinimized());
    // This press comes within two seconds of the one that counted, so it is ignored and the window
    // stays up.
    test::click(*window, "retryBtnLabel");
    EXPECT_FALSE(window->isMinimized());

    test::click(*window, "cancelBtnLabel");
    ASSERT_TRUE(test::waitUntil([] { return !isUpgradeInProgress(); }));
    // If the download had survived the cancel, it could now run to its end and leave a file in the
    // folder.
    server().ClearFaults();
    test::letPass(200ms);
    EXPECT_EQ(test::NamesIn(folder), std::vector<std::string>{});
}

TEST_F(Installer, ClosingTheWindowDropsAPendingLaunch) {
    auto* window = new UpgradeProgress10Dlg;
    window->show();
    ASSERT_TRUE(test::waitUntil([&] { return buttonText(*window) == "Install"; }));
    test::click(*window, "closeBtn");
    // Long enough for the window's own start to have happened, had closing not dropped it.
    test::letPass(800ms);
    EXPECT_EQ(starts(), "");
}

TEST_F(Installer, ARequiredUpdateCanOnlyBeTakenOrTheProgramQuit) {
    stallHalfway();
    // Tries Escape, Return, `close()` and the close button, whose question is answered so that the
    // dialog stays. The answer is arranged before the click, to be ready when the box appears.
    const auto expectInescapable = [](QDialog& dialog) {
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &press);
        }
        EXPECT_FALSE(dialog.close());
        test::whenShown<StdMessageBox>([](StdMessageBox& box) { test::click(box, "deleteMsgBox_deleteBtn"); });
        test::click(dialog, "closeBtn");
        EXPECT_TRUE(dialog.isVisible());
    };
    bool answeredYes = false;
    // Handlers are set up before the windows they wait for: the prompt's handler presses Update,
    // which opens the download, whose handler then confirms quitting. The button that confirms is
    // `cancelBtn`, while `deleteMsgBox_deleteBtn` keeps the window open.
    test::whenShown<UpgradeProgressForce10Dlg>([&](QDialog& download) {
        expectInescapable(download);
        test::whenShown<StdMessageBox>([&](StdMessageBox& box) {
            answeredYes = true;
            test::click(box, "cancelBtn");
        });
        test::click(download, "closeBtn");
    });
    test::whenShown<UpgradeForce10Dlg>([&](QDialog& prompt) {
        expectInescapable(prompt);
        test::click(prompt, "updateBtnLabel");
    });
    UpgradeForce10Dlg prompt;
    prompt.show();
    // Otherwise `exec()` could also return because the last window closed. Now it takes an
    // explicit quit, so returning at all is part of what is tested.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::exec();
    EXPECT_TRUE(answeredYes);
}

} // namespace
