#include "platform/WholeFile.h"

#include "support/Files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

namespace fs = std::filesystem;

/// Below a folder that everybody may write, another user could swap the file's folder for one of hers: nothing is
/// written, and errno says why.
TEST(ReplacePrivateFile, WritesNothingIntoAFolderThatIsRefused) {
    const fs::path open = test::NewFolder("open");
    fs::permissions(open, fs::perms::all);
    errno = 0;
    EXPECT_FALSE(platform::ReplacePrivateFile(open / "state" / "key", "secret"));
    EXPECT_EQ(errno, EACCES);
    EXPECT_THAT(test::NamesIn(open), testing::IsEmpty());

    const fs::path mine = test::NewFolder("mine") / "state" / "key";
    ASSERT_TRUE(platform::ReplacePrivateFile(mine, "secret"));
    EXPECT_EQ(test::ReadFile(mine), "secret");
}

/// The name goes at once; a regular file's data stays with the descriptor until it is closed, and nothing else is
/// opened or followed.
TEST(DetachFile, TakesTheNameAtOnceAndKeepsARegularFilesDataWithTheDescriptor) {
    const fs::path folder = test::NewFolder();
    const fs::path file = test::WriteFile(folder / "installer", "program");
    const platform::Descriptor held = platform::DetachFile(file);
    ASSERT_TRUE(held);
    EXPECT_THAT(test::NamesIn(folder), testing::IsEmpty());
    struct stat status {};
    ASSERT_EQ(fstat(held.get(), &status), 0);
    EXPECT_EQ(status.st_nlink, 0U);
    std::string bytes(7, '\0');
    EXPECT_EQ(pread(held.get(), bytes.data(), bytes.size(), 0), 7);
    EXPECT_EQ(bytes, "program");

    const fs::path target = test::WriteFile(test::NewFolder() / "target", "kept");
    fs::create_symlink(target, folder / "link");
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    for (const char* name : {"link", "fifo"}) {
        EXPECT_FALSE(platform::DetachFile(folder / name)) << name;
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / name))) << name;
    }
    EXPECT_EQ(test::ReadFile(target), "kept");

    errno = 0;
    EXPECT_FALSE(platform::DetachFile(folder / "missing"));
    EXPECT_EQ(errno, ENOENT);
}

} // namespace
