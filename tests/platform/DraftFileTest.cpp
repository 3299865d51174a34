#include "platform/DraftFile.h"

#include "support/Files.h"
#include "support/Processes.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace test;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::MatchesRegex;

std::string draftName(int pid, const std::string& token = "0123456789abcdef") {
    return ".sonaro-draft-" + std::to_string(pid) + "-" + token;
}

TEST(DraftFile, HasANameOfItsOwnAndNoneOnceItIsPublishedOrGone) {
    const fs::path folder = NewFolder();
    WriteFile(folder / "song.wav.part", "mine");
    {
        platform::DraftFile draft(folder);
        EXPECT_THAT(draft.Path().filename().string(),
                    MatchesRegex("\\.sonaro-draft-" + std::to_string(getpid()) + "-[0-9a-f]{16}"));
        EXPECT_EQ(draft.Publish(folder / "song.wav.part", false), std::errc::file_exists);
        EXPECT_FALSE(draft.Publish(folder / "song.wav", false));
    }
    { const platform::DraftFile abandoned(folder); }
    EXPECT_THAT(NamesIn(folder), ElementsAre("song.wav", "song.wav.part"));
    EXPECT_EQ(ReadFile(folder / "song.wav.part"), "mine");
    EXPECT_THROW(platform::DraftFile(folder / "missing"), std::system_error);
}

TEST(RemoveAbandonedDrafts, RemovesOnlyTheDraftsWhoseWriterHasEnded) {
    const fs::path folder = NewFolder();
    DraftWriter killed(folder);
    killed.Kill();
    const int dead = killed.Pid();
    const DraftWriter running(folder);
    const platform::DraftFile ours(folder);
    WriteFile(folder / draftName(getpid()), "an earlier process with this id");

    const std::vector<std::string> kept = {
        ".sonaro-draft--0123456789abcdef",
        ".sonaro-draft-0-0123456789abcdef",
        draftName(dead, "0123456789ABCDEF"),
        draftName(dead, "0123456789abcde"),
        draftName(dead) + ".wav",
        "Song_Vocals.wav.part",
        "sonaro-draft-" + std::to_string(dead) + "-0123456789abcdef",
        fs::path(running.Draft()).filename(),
        fs::path(ours.Path()).filename(),
    };
    for (const std::string& name : kept)
        if (!fs::exists(folder / name))
            WriteFile(folder / name, "mine");
    fs::create_directory(folder / draftName(dead, "00000000000000aa"));
    fs::create_symlink(folder / "Song_Vocals.wav.part", folder / draftName(dead, "00000000000000bb"));
    // Writers in another namespace, whose ids mean nothing here, still hold their locks.
    std::vector<int> locks;
    for (const std::string& name : {draftName(dead, "00000000000000cc"), draftName(getpid(), "00000000000000dd")}) {
        locks.push_back(open(WriteFile(folder / name, "").c_str(), O_RDONLY));
        ASSERT_EQ(flock(locks.back(), LOCK_EX), 0);
    }

    platform::RemoveAbandonedDrafts(folder);
    std::ranges::for_each(locks, close);
    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {draftName(dead, "00000000000000aa"), draftName(dead, "00000000000000bb"),
                                     draftName(dead, "00000000000000cc"), draftName(getpid(), "00000000000000dd")});
    std::ranges::sort(expected);
    EXPECT_THAT(NamesIn(folder), ElementsAreArray(expected));
    EXPECT_EQ(ReadFile(folder / "Song_Vocals.wav.part"), "mine");
}

TEST(RemoveAbandonedDrafts, TakesTheDraftOfAWriterOnceItIsKilled) {
    const fs::path folder = NewFolder();
    DraftWriter writer(folder);
    platform::RemoveAbandonedDrafts(folder);
    EXPECT_TRUE(fs::exists(writer.Draft()));
    writer.Kill();
    EXPECT_TRUE(fs::exists(writer.Draft()));
    platform::RemoveAbandonedDrafts(folder);
    EXPECT_THAT(NamesIn(folder), testing::IsEmpty());
    platform::RemoveAbandonedDrafts(folder / "missing");
}

} // namespace
