#include "platform/DraftFile.h"
#include "support/DraftRival.h"
#include "support/Files.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <stdio.h>

#include <cerrno>
#include <optional>

namespace {

namespace fs = std::filesystem;
using namespace test;

/// What the next rename of a draft under a name meets, once: another writer that finishes the same name just before it,
/// another user who puts her link in the draft's place after every check, a file system that cannot rename without
/// replacing, or one that can neither do that nor link.
enum class Next { kRivalTakesTheName, kRivalSwapsTheDraft, kNoReplaceUnsupported, kNoReplaceNorLinks };
std::optional<Next> next;
fs::path victim; ///< What her link leads to.

template <class Function> Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// False when the call is to fail as the file system would.
bool MeetWhatComesNext(const char* draft, const char* target) {
    const std::optional<Next> met = std::exchange(next, std::nullopt);
    if (met == Next::kRivalTakesTheName)
        WriteFile(target, "the rival's");
    if (met == Next::kRivalSwapsTheDraft) {
        const fs::path link = fs::path(draft).parent_path() / ".rival-link";
        std::error_code ignored;
        fs::create_symlink(victim, link, ignored);
        Real<int(const char*, const char*)>("rename")(link.c_str(), draft);
    }
    if (met == Next::kNoReplaceNorLinks)
        next = met; // The link that follows fails too.
    if (met != Next::kNoReplaceUnsupported && met != Next::kNoReplaceNorLinks)
        return true;
    errno = EINVAL;
    return false;
}

} // namespace

// This binary's own definitions come first, also for the standard library's calls.
extern "C" int rename(const char* from, const char* to) noexcept {
    return MeetWhatComesNext(from, to) ? Real<int(const char*, const char*)>("rename")(from, to) : -1;
}

extern "C" int renameat2(int from_folder, const char* from, int to_folder, const char* to, unsigned flags) noexcept {
    using Function = int(int, const char*, int, const char*, unsigned);
    return MeetWhatComesNext(from, to) ? Real<Function>("renameat2")(from_folder, from, to_folder, to, flags) : -1;
}

extern "C" int link(const char* from, const char* to) noexcept {
    if (std::exchange(next, std::nullopt) == Next::kNoReplaceNorLinks) {
        errno = EPERM;
        return -1;
    }
    return Real<int(const char*, const char*)>("link")(from, to);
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
        const std::error_code published = draft.Publish(target, false);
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
        EXPECT_EQ(draft.Publish(target, may_replace), std::errc::no_such_file_or_directory) << may_replace;
        EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << may_replace;
        EXPECT_EQ(ReadFile(victim), "the user's");
    }
    next = std::nullopt;
}

} // namespace
