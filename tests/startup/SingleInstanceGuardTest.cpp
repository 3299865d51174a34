#include "startup/SingleInstanceGuard.h"

#include "app/ZelkTranslatorManage.h"
#include "startup/StartError.h"
#include "support/Files.h"
#include "support/PrivateHome.h"
#include "support/SmallDisk.h"

#include <QDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

namespace {

namespace fs = std::filesystem;
using Claim = SingleInstanceGuard::Claim;

fs::path dataHome() {
    return qEnvironmentVariable("XDG_DATA_HOME").toStdString();
}

TEST(SingleInstanceGuard, TheFirstClaimWinsUntilItsGuardEnds) {
    std::optional<SingleInstanceGuard> first(std::in_place, "Sonaro");
    ASSERT_EQ(first->claim(), Claim::Won);
    ASSERT_NE(first->segment(), nullptr);

    SingleInstanceGuard second("Sonaro");
    EXPECT_EQ(second.claim(), Claim::Running);
    second.askRunningInstanceToShow();
    EXPECT_EQ(*static_cast<const char*>(first->segment()->constData()), 'o');

    first.reset();
    EXPECT_EQ(SingleInstanceGuard("Sonaro").claim(), Claim::Won);
}

/// The segment's key comes from a file's inode: another user's segment may hold it. The program still starts.
TEST(SingleInstanceGuard, ASegmentThatIsAlreadyTakenDoesNotKeepTheProgramFromStarting) {
    QSharedMemory taken("Sonaro" + QDir::homePath());
    ASSERT_TRUE(taken.create(1));

    SingleInstanceGuard guard("Sonaro");
    EXPECT_EQ(guard.claim(), Claim::Won);
    EXPECT_EQ(guard.segment(), nullptr);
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

} // namespace
