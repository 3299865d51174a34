#include "platform/WholeFile.h"

#include "support/Files.h"

#include <gmock/gmock.h>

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

} // namespace
