#include "worker/RealFft.h"

#include "support/DraftRival.h"
#include "support/Files.h"

#include <gmock/gmock.h>

namespace zqm {
namespace {

namespace fs = std::filesystem;

/// The wisdom lies in the worker's own folder, where another user might have put a link to a file of the user's.
TEST(FftwWisdomFile, ReplacesALinkAtItsNameAndLeavesWhatItPointedToAsItWas) {
    const fs::path victim = test::WriteFile(test::NewFolder() / "diary.txt", "the user's");
    for (const bool unnamed : {true, false}) {
        const test::WithoutUnnamedFiles named(!unnamed);
        const fs::path wisdom = test::NewFolder() / "fftw_wisdom.txt";
        fs::create_symlink(victim, wisdom);
        {
            const FftwWisdomFile file(wisdom.string());
            RealFft(1024).Forward();
        }
        EXPECT_TRUE(test::ReadFile(victim) == "the user's") << "the linked file was written " << unnamed;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(wisdom))) << unnamed;
        EXPECT_THAT(test::ReadFile(wisdom), testing::StartsWith("(fftw-")) << unnamed;
        EXPECT_THAT(test::NamesIn(wisdom.parent_path()), testing::ElementsAre("fftw_wisdom.txt")) << unnamed;
    }
}

} // namespace
} // namespace zqm
