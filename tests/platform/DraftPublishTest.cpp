#include "platform/DraftFile.h"
#include "support/DraftRival.h"
#include "support/Files.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

namespace {

namespace fs = std::filesystem;
using namespace test;

/// What the next rename of a draft under a name meets, once: another writer that finishes the same name just before it,
/// another user who puts her link in the draft's place after every check, a file system that cannot rename without
/// replacing, or one that can neither do that nor link. Or what the draft's folder meets: someone who can write the
/// folder above swaps it for a link to another folder of the user's, just before the draft gets a name (its first, or
/// the finished one) or just after its rename.
enum class Next {
    kRivalTakesTheName,
    kRivalSwapsTheDraft,
    kNoReplaceUnsupported,
    kNoReplaceNorLinks,
    kFolderSwappedBeforeItsFirstName,
    kFolderSwappedBeforeTheRename,
    kFolderSwappedAfterTheRename
};
std::optional<Next> next;
fs::path victim;         ///< What her link leads to.
fs::path swapped_folder; ///< The folder that is swapped, for a link to `victim`'s folder.

template <class Function> Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool Meets(Next met) {
    if (next != met)
        return false;
    next = std::nullopt;
    return true;
}

void SwapFolder() {
    SwapFolderForLink(swapped_folder, victim.parent_path());
}

/// False when the call is to fail as the file system would.
bool MeetWhatComesNext(int from_folder, const char* draft, int to_folder, const char* target) {
    if (Meets(Next::kFolderSwappedBeforeTheRename))
        SwapFolder();
    if (next == Next::kFolderSwappedAfterTheRename)
        return true;
    const std::optional<Next> met = std::exchange(next, std::nullopt);
    if (met == Next::kRivalTakesTheName) {
        const int file = openat(to_folder, target, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        EXPECT_EQ(write(file, "the rival's", 11), 11);
        close(file);
    }
    if (met == Next::kRivalSwapsTheDraft) {
        EXPECT_EQ(symlinkat(victim.c_str(), from_folder, ".rival-link"), 0);
        using Function = int(int, const char*, int, const char*, unsigned);
        Real<Function>("renameat2")(from_folder, ".rival-link", from_folder, draft, 0);
    }
    if (met == Next::kNoReplaceNorLinks)
        next = met; // The link that follows fails too.
    if (met != Next::kNoReplaceUnsupported && met != Next::kNoReplaceNorLinks)
        return true;
    errno = EINVAL;
    return false;
}

int AfterTheRename(int result) {
    if (result == 0 && Meets(Next::kFolderSwappedAfterTheRename))
        SwapFolder();
    return result;
}

} // namespace

// This binary's own definitions come first, also for the standard library's calls.
extern "C" int rename(const char* from, const char* to) noexcept {
    if (!MeetWhatComesNext(AT_FDCWD, from, AT_FDCWD, to))
        return -1;
    return AfterTheRename(Real<int(const char*, const char*)>("rename")(from, to));
}

extern "C" int renameat2(int from_folder, const char* from, int to_folder, const char* to, unsigned flags) noexcept {
    using Function = int(int, const char*, int, const char*, unsigned);
    if (!MeetWhatComesNext(from_folder, from, to_folder, to))
        return -1;
    return AfterTheRename(Real<Function>("renameat2")(from_folder, from, to_folder, to, flags));
}

extern "C" int linkat(int from_folder, const char* from, int to_folder, const char* to, int flags) noexcept {
    if (flags == 0 && Meets(Next::kNoReplaceNorLinks)) {
        errno = EPERM;
        return -1;
    }
    if (flags == AT_EMPTY_PATH && Meets(Next::kFolderSwappedBeforeItsFirstName))
        SwapFolder();
    return Real<int(int, const char*, int, const char*, int)>("linkat")(from_folder, from, to_folder, to, flags);
}

extern "C" int link(const char* from, const char* to) noexcept {
    return linkat(AT_FDCWD, from, AT_FDCWD, to, 0);
}

namespace {

struct Publishing {
    std::optional<Next> next;
    const char* target_before; ///< Null when the name is free.
    std::errc error;           ///< None when the draft gets the name.
    const char* target_after;
};

TEST(DraftFile, TakesOnlyAFreeNameAlsoWhenARivalOrTheFileSystemStandsInTheWay) {
    for (const auto& [met, before, error, after] :
         {Publishing{std::nullopt, "mine", std::errc::file_exists, "mine"},
          Publishing{Next::kRivalTakesTheName, nullptr, std::errc::file_exists, "the rival's"},
          Publishing{Next::kNoReplaceUnsupported, nullptr, std::errc(), "draft"},
          Publishing{Next::kNoReplaceUnsupported, "mine", std::errc::file_exists, "mine"},
          Publishing{Next::kNoReplaceNorLinks, nullptr, std::errc(), "draft"},
          Publishing{Next::kNoReplaceNorLinks, "mine", std::errc::file_exists, "mine"}}) {
        const fs::path folder = NewFolder();
        const fs::path target = folder / "Song_Vocals.wav";
        if (before)
            WriteFile(target, before);
        const WithoutUnnamedFiles named;
        platform::DraftFile draft(folder);
        ASSERT_FALSE(draft.Write(std::span(reinterpret_cast<const std::uint8_t*>("draft"), 5)));

        next = met;
        const std::error_code published = draft.Publish(target.filename(), false);
        EXPECT_EQ(published.value(), static_cast<int>(error)) << published.message();
        EXPECT_EQ(ReadFile(target), after);
        EXPECT_EQ(fs::exists(draft.Path()), published.operator bool()) << after;
        if (published) {
            EXPECT_EQ(ReadFile(draft.Path()), "draft");
        }
    }
    next = std::nullopt;
}

/// The name that the rename gave her link is taken back, so that no name of the user's holds it.
TEST(DraftFile, TakesBackTheNameThatALinkInTheDraftsPlaceGotInTheLastMoment) {
    victim = WriteFile(NewFolder() / "elsewhere.wav", "the user's");
    for (const bool may_replace : {false, true}) {
        const fs::path folder = NewFolder();
        const fs::path target = folder / "Song_Vocals.wav";
        if (may_replace)
            WriteFile(target, "an older take");
        const WithoutUnnamedFiles named;
        platform::DraftFile draft(folder);
        ASSERT_FALSE(draft.Write(std::span(reinterpret_cast<const std::uint8_t*>("draft"), 5)));

        next = Next::kRivalSwapsTheDraft;
        EXPECT_EQ(draft.Publish(target.filename(), may_replace), std::errc::no_such_file_or_directory) << may_replace;
        EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << may_replace;
        EXPECT_EQ(ReadFile(victim), "the user's");
    }
    next = std::nullopt;
}

/// Someone who can write the folder above the draft's swaps its folder for a link to another folder of the user's: what
/// is written stays in the folder that the draft opened, and the other folder stays as it was.
TEST(DraftFile, StaysInTheFolderThatItOpenedWhenTheFolderIsSwappedForALink) {
    struct Case {
        Next swap;
        bool unnamed;
    };
    for (const auto& [swap, unnamed] :
         {Case{Next::kFolderSwappedBeforeItsFirstName, true}, Case{Next::kFolderSwappedAfterTheRename, true},
          Case{Next::kFolderSwappedBeforeTheRename, false}, Case{Next::kFolderSwappedAfterTheRename, false}}) {
        victim = WriteFile(NewFolder() / "Song_Vocals.wav", "the user's");
        swapped_folder = NewFolder() / "Song";
        fs::create_directory(swapped_folder);
        const WithoutUnnamedFiles named(!unnamed);
        platform::DraftFile draft(swapped_folder);
        if (unnamed && !draft.Path().empty())
            GTEST_SKIP() << "This file system cannot make a file without a name.";
        ASSERT_FALSE(draft.Write(std::span(reinterpret_cast<const std::uint8_t*>("draft"), 5)));

        next = swap;
        EXPECT_FALSE(draft.Publish("Song_Vocals.wav", true)) << static_cast<int>(swap);
        EXPECT_FALSE(next.has_value()) << "the swap came";
        EXPECT_THAT(NamesIn(victim.parent_path()), testing::ElementsAre("Song_Vocals.wav"));
        EXPECT_EQ(ReadFile(victim), "the user's") << static_cast<int>(swap);
        EXPECT_EQ(ReadFile(swapped_folder.string() + ".moved/Song_Vocals.wav"), "draft") << static_cast<int>(swap);
    }
    next = std::nullopt;
}

} // namespace
