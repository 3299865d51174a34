#include "platform/LockFile.h"

#include "support/Files.h"
#include "support/SmallDisk.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

namespace {

namespace fs = std::filesystem;
using platform::LockFile;
using enum fs::perms;

constexpr auto kOpenFolder = owner_all | group_read | group_exec | others_read | others_exec;
constexpr auto kOpenFile = owner_read | owner_write | group_read | others_read;

/// A lock as anyone who can open the file can hold one.
class HeldLock {
public:
    explicit HeldLock(const fs::path& file) : descriptor_(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
        EXPECT_EQ(flock(descriptor_, LOCK_SH | LOCK_NB), 0) << file;
    }
    ~HeldLock() { close(descriptor_); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    int descriptor_;
};

TEST(LockFile, IsTakenOnceAndSaysWhoTookIt) {
    const fs::path file = test::NewFolder() / "lock";
    std::optional<LockFile> first(std::in_place, file, "first\n");
    ASSERT_EQ(first->state(), LockFile::State::Taken);
    EXPECT_EQ(test::ReadFile(file), "first\n");
    EXPECT_EQ(fs::status(file).permissions(), owner_read | owner_write);

    const LockFile second(file, "second\n");
    EXPECT_EQ(second.state(), LockFile::State::HeldElsewhere);
    EXPECT_EQ(second.error(), 0);
    EXPECT_EQ(test::ReadFile(file), "first\n");

    first.reset();
    const LockFile third(file, "3\n");
    EXPECT_EQ(third.state(), LockFile::State::Taken);
    EXPECT_EQ(test::ReadFile(file), "3\n");
}

/// On a disk that cannot take the file, the lock is not taken: a start must not take this for a running instance.
TEST(LockFile, ALockThatCannotBeWrittenFailsWithItsReason) {
    SMALL_DISK_OR_SKIP(disk);
    fs::create_directory(disk.root() / "full");
    fs::create_directory(disk.root() / "read-only");
    test::WriteFile(disk.root() / "read-only/kept", "4\n");
    disk.fill();
    {
        const LockFile onFullDisk(disk.root() / "full/lock", "12345\n");
        EXPECT_EQ(onFullDisk.state(), LockFile::State::Failed);
        EXPECT_EQ(onFullDisk.error(), ENOSPC);
    }
    ASSERT_TRUE(disk.makeReadOnly());
    for (const char* name : {"read-only/lock", "read-only/kept"}) {
        const LockFile onReadOnlyDisk(disk.root() / name, "12345\n");
        EXPECT_EQ(onReadOnlyDisk.state(), LockFile::State::Failed) << name;
        EXPECT_EQ(onReadOnlyDisk.error(), EROFS) << name;
    }
}

TEST(LockFile, AFileOrFolderOpenToOthersMayBeOpenedByThem) {
    struct Case {
        fs::perms folder;
        std::optional<fs::perms> file;
        bool may_be_open;
    };
    for (const auto& [folder_mode, file_mode, may_be_open] :
         {Case{owner_all, owner_read | owner_write, false}, Case{owner_all, std::nullopt, false},
          Case{owner_all, kOpenFile, true}, Case{kOpenFolder, owner_read | owner_write, true},
          Case{kOpenFolder, std::nullopt, true}}) {
        const fs::path folder = test::NewFolder();
        if (file_mode)
            fs::permissions(test::WriteFile(folder / "lock", ""), *file_mode);
        fs::permissions(folder, folder_mode);
        EXPECT_EQ(platform::MayBeOpenToOthers(folder / "lock"), may_be_open)
            << static_cast<int>(folder_mode) << " " << static_cast<int>(file_mode.value_or(fs::perms::none));
    }
}

TEST(LockFile, AFileOfAnotherUserMayBeOpenedByHer) {
    constexpr uid_t kNobody = 65534;
    const fs::path file = test::WriteFile(test::NewFolder() / "lock", "");
    fs::permissions(file, owner_read | owner_write);
    ASSERT_EQ(chown(file.c_str(), kNobody, kNobody), 0);
    EXPECT_TRUE(platform::MayBeOpenToOthers(file));
}

/// Another user who opened the file while it was open to her would otherwise hold her lock for as long as she likes.
TEST(LockFile, AReplacedFileLeavesAnOldDescriptorLockingAFileNobodyUses) {
    const fs::path file = test::WriteFile(test::NewFolder() / "lock", "4711\n");
    fs::permissions(file, kOpenFile);
    const HeldLock hers(file);
    ASSERT_EQ(LockFile(file, "mine\n").state(), LockFile::State::HeldElsewhere);

    ASSERT_TRUE(platform::ReplaceLockFile(file));
    EXPECT_EQ(fs::status(file).permissions(), owner_read | owner_write);
    EXPECT_EQ(test::ReadFile(file), "");
    EXPECT_EQ(LockFile(file, "mine\n").state(), LockFile::State::Taken);
    EXPECT_TRUE(platform::ReplaceLockFile(test::NewFolder() / "missing"));
}

} // namespace
