#include "startup/SingleInstanceGuard.h"

#include <QDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

TEST(SingleInstanceGuard, TheFirstClaimWinsUntilItsGuardEnds) {
    std::optional<SingleInstanceGuard> first(std::in_place, "Sonaro");
    ASSERT_TRUE(first->claim());
    ASSERT_NE(first->segment(), nullptr);

    SingleInstanceGuard second("Sonaro");
    EXPECT_FALSE(second.claim());
    second.askRunningInstanceToShow();
    EXPECT_EQ(*static_cast<const char*>(first->segment()->constData()), 'o');

    first.reset();
    EXPECT_TRUE(SingleInstanceGuard("Sonaro").claim());
}

/// The segment's key comes from a file's inode: another user's segment may hold it. The program still starts.
TEST(SingleInstanceGuard, ASegmentThatIsAlreadyTakenDoesNotKeepTheProgramFromStarting) {
    QSharedMemory taken("Sonaro" + QDir::homePath());
    ASSERT_TRUE(taken.create(1));

    SingleInstanceGuard guard("Sonaro");
    EXPECT_TRUE(guard.claim());
    EXPECT_EQ(guard.segment(), nullptr);
}

/// Another user who could open the lock file could hold a lock on it, and no later start could then remove it.
TEST(SingleInstanceGuard, TheLockAndItsFolderAreTheUsersAloneAlsoWhereTheFolderWasOpen) {
    namespace fs = std::filesystem;
    using enum fs::perms;
    constexpr auto kOpen = owner_all | group_read | group_exec | others_read | others_exec;
    const fs::path dataHome = qEnvironmentVariable("XDG_DATA_HOME").toStdString();
    fs::create_directories(dataHome / "Sonaro");
    for (const fs::path& folder : {dataHome, dataHome / "Sonaro"})
        fs::permissions(folder, kOpen);

    SingleInstanceGuard guard("Sonaro");
    ASSERT_TRUE(guard.claim());
    EXPECT_EQ(fs::status(dataHome / "Sonaro").permissions(), owner_all);
    EXPECT_EQ(fs::status(dataHome / "Sonaro/.instance.lock").permissions(), owner_read | owner_write);
    EXPECT_EQ(fs::status(dataHome).permissions(), kOpen);
}

} // namespace
