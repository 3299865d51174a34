#include "startup/SingleInstanceGuard.h"

#include "app/ZelkTranslatorManage.h"
#include "startup/StartError.h"
#include "support/Files.h"
#include "support/PrivateHome.h"
#include "support/SmallDisk.h"
#include "support/TimeBounds.h"

#include <QDir>
#include <QSystemSemaphore>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Claim = SingleInstanceGuard::Claim;

fs::path dataHome() {
    return qEnvironmentVariable("XDG_DATA_HOME").toStdString();
}

TEST(SingleInstanceGuard, TheFirstClaimWinsUntilItsGuardEndsAndASecondStartAsksItToShow) {
    std::optional<SingleInstanceGuard> first(std::in_place, "Sonaro");
    ASSERT_EQ(first->claim(), Claim::Won);
    ASSERT_NE(first->showRequest(), nullptr);
    EXPECT_EQ(first->showRequest()->Take(), 'c');

    SingleInstanceGuard second("Sonaro");
    EXPECT_EQ(second.claim(), Claim::Running);
    EXPECT_EQ(second.showRequest(), nullptr);
    second.askRunningInstanceToShow();
    EXPECT_EQ(first->showRequest()->Take(), 'o');
    EXPECT_EQ(first->showRequest()->Take(), 'c');

    first.reset();
    EXPECT_FALSE(fs::exists(dataHome() / "Sonaro/.instance.request"));
    EXPECT_EQ(SingleInstanceGuard("Sonaro").claim(), Claim::Won);
}

/// A killed instance leaves its file, perhaps with a request in it that no window took: a new one starts without it.
TEST(SingleInstanceGuard, TheRequestOfAKilledInstanceIsNotTakenByTheNextOne) {
    test::WriteFile(dataHome() / "Sonaro/.instance.request", "o");
    fs::permissions(dataHome() / "Sonaro", fs::perms::owner_all);
    SingleInstanceGuard guard("Sonaro");
    ASSERT_EQ(guard.claim(), Claim::Won);
    ASSERT_NE(guard.showRequest(), nullptr);
    EXPECT_EQ(guard.showRequest()->Take(), 'c');
}

/// Whether the claim of a first start and the request of a second one, made in a child, end within the bound.
bool StartsEndWithin(std::chrono::milliseconds bound) {
    const pid_t child = fork();
    if (child == 0) {
        SingleInstanceGuard first("Sonaro");
        SingleInstanceGuard second("Sonaro");
        const bool handed_over = first.claim() == Claim::Won && second.claim() == Claim::Running;
        second.askRunningInstanceToShow();
        _exit(handed_over ? 0 : 1);
    }
    int status = 0;
    for (const auto until = std::chrono::steady_clock::now() + bound; std::chrono::steady_clock::now() < until;) {
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return false;
}

/// System V keys are plain numbers, and every local user may make an object at any of them before the user does:
/// a semaphore of value 0 at the key that Qt derives from the program's name and the home folder would hold every
/// start that waits on it.
TEST(SingleInstanceGuard, AStartIsNotHeldByASemaphoreAtTheKeyOfTheProgramsNameAndHome) {
    const QSystemSemaphore planted("Sonaro" + QDir::homePath(), 0, QSystemSemaphore::Create);
    ASSERT_EQ(planted.error(), QSystemSemaphore::NoError) << planted.errorString().toStdString();
    EXPECT_TRUE(StartsEndWithin(test::Widened(std::chrono::seconds(5))));
}

/// Another user who could open the lock file could hold a lock on it, and no later start could then remove it.
TEST(SingleInstanceGuard, TheLockAndItsFolderAreTheUsersAloneAlsoWhereTheFolderWasOpen) {
    using enum fs::perms;
    constexpr auto kOpen = owner_all | group_read | group_exec | others_read | others_exec;
    fs::create_directories(dataHome() / "Sonaro");
    for (const fs::path& folder : {dataHome(), dataHome() / "Sonaro"})
        fs::permissions(folder, kOpen);

    SingleInstanceGuard guard("Sonaro");
    ASSERT_EQ(guard.claim(), Claim::Won);
    EXPECT_EQ(fs::status(dataHome() / "Sonaro").permissions(), owner_all);
    EXPECT_EQ(fs::status(dataHome() / "Sonaro/.instance.lock").permissions(), owner_read | owner_write);
    EXPECT_EQ(fs::status(dataHome()).permissions(), kOpen);
}

/// As an earlier version left it: another user opened it then, and holds a lock on it still.
TEST(SingleInstanceGuard, ALockThatAnotherUserCouldOpenIsReplacedAndHerLockLocksNothing) {
    using enum fs::perms;
    const fs::path folder = dataHome() / "Sonaro";
    fs::create_directories(folder);
    fs::permissions(folder, owner_all | group_read | group_exec | others_read | others_exec);
    const fs::path lock = test::WriteFile(folder / ".instance.lock", "4711\nSonaro\nhost\n");
    fs::permissions(lock, owner_read | owner_write | group_read | others_read);
    const int hers = open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(hers, LOCK_SH | LOCK_NB), 0);

    SingleInstanceGuard guard("Sonaro");
    fs::permissions(folder, owner_all); // as the start makes the data folder private before it claims
    EXPECT_EQ(guard.claim(), Claim::Won);
    EXPECT_EQ(fs::status(lock).permissions(), owner_read | owner_write);
    close(hers);

    // Once private, the lock of a running instance is kept: the next start hands over.
    SingleInstanceGuard next("Sonaro");
    EXPECT_EQ(next.claim(), Claim::Running);
}

/// A start on a disk that cannot take the lock is no second instance: it says why it cannot go on.
TEST(SingleInstanceGuard, ALockThatCannotBeWrittenIsAFailureWithItsReason) {
    SMALL_DISK_OR_SKIP(disk);
    const test::ScopedEnvironment data("XDG_DATA_HOME", disk.root().string());
    disk.fill();
    SingleInstanceGuard guard("Sonaro");
    EXPECT_EQ(guard.claim(), Claim::Failed);
    EXPECT_EQ(guard.failure(), ENOSPC);
    EXPECT_EQ(guard.folder().toStdString(), (disk.root() / "Sonaro").string());
}

/// Below a folder that everybody may write, another user could swap the lock's folder for one of hers.
TEST(SingleInstanceGuard, ALockWhoseFolderIsRefusedIsAFailureAndIsNotWritten) {
    const fs::path open = test::NewFolder("open");
    fs::permissions(open, fs::perms::all);
    const test::ScopedEnvironment data("XDG_DATA_HOME", (open / "data").string());
    SingleInstanceGuard guard("Sonaro");
    EXPECT_EQ(guard.claim(), Claim::Failed);
    EXPECT_EQ(guard.failure(), EACCES);
    EXPECT_FALSE(fs::exists(open / "data"));
}

TEST(StartError, SaysWhyTheLockCannotBeWrittenInTheLanguageLoaded) {
    struct Case {
        const char* language;
        int error;
        const char* text;
    };
    for (const auto& [language, error, text] :
         {Case{"en", ENOSPC, "The disk that holds /data/Sonaro is full."},
          Case{"en", EROFS, "/data/Sonaro cannot be written: Read-only file system"},
          Case{"de", ENOSPC, "Der Datenträger, auf dem /data/Sonaro liegt, ist voll."},
          Case{"de", EIO, "/data/Sonaro kann nicht geschrieben werden: Input/output error"}}) {
        ZelkTranslatorManage::instance()->loadLanguage(language);
        EXPECT_EQ(lockFailureText("/data/Sonaro", error).toStdString(), text) << language << " " << error;
    }
    ZelkTranslatorManage::instance()->loadLanguage("en");
}

TEST(StartError, SaysWhyTheSongListCannotBeUsedInTheLanguageLoaded) {
    using Outcome = SonaroDatabase::Start::Outcome;
    struct Case {
        const char* language;
        Outcome outcome;
        const char* path;
        int error;
        const char* text;
    };
    for (const auto& [language, outcome, path, error, text] :
         {Case{"en", Outcome::NotSetAside, "/data/.zelk.db", EACCES,
               "The song list /data/.zelk.db is damaged, and it cannot be set aside: Permission denied"},
          Case{"de", Outcome::NotSetAside, "/data/.zelk.db", EACCES,
               "Die Songliste /data/.zelk.db ist beschädigt und kann nicht beiseitegelegt werden: Permission denied"},
          Case{"en", Outcome::NotSetAside, "/data", ENOSPC, "The disk that holds /data is full."},
          Case{"en", Outcome::Unchecked, "/data", ENOSPC, "The disk that holds /data is full."},
          Case{"en", Outcome::Unchecked, "/data", EACCES, "/data cannot be written: Permission denied"}}) {
        ZelkTranslatorManage::instance()->loadLanguage(language);
        EXPECT_EQ(songListFailureText({outcome, {}, path, error}).toStdString(), text) << language << " " << error;
    }
    ZelkTranslatorManage::instance()->loadLanguage("en");
}

} // namespace
