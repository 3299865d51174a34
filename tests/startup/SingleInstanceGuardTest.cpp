#include "startup/SingleInstanceGuard.h"

#include <QDir>

#include <gtest/gtest.h>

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

} // namespace
