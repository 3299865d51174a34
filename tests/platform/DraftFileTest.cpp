/*
 * Follows a draft from its making in a folder, through writes on its descriptor, to the name that
 * Publish gives it, and checks what RemoveAbandonedDrafts clears away when a writer ends before
 * that. A draft may have no name at all until it is published, so several tests run twice, with
 * WithoutUnnamedFiles forcing the named kind in the second round. Rivals and killed writers from
 * the support headers play the other processes. The folder's listing is the usual evidence, since
 * a leftover or wrongly removed file shows there.
 */
#include "platform/DraftFile.h"

#include "support/DraftRival.h"
#include "support/Files.h"
#include "support/Processes.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <span>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using namespace test;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::MatchesRegex;

// Builds the name that the sweep looks for: draftName(42) gives
// ".sonaro-draft-42-0123456789abcdef". A token of another length or in capitals makes a near miss
// that the sweep has to leave.
std::string draftName(int pid, const std::string& token = "0123456789abcdef") {
    return ".sonaro-draft-" + std::to_string(pid) + "-" + token;
}

// Views the text without copying it, so the text must outlive the span; the string literals passed
// here do.
std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(DraftFile, HasNoNameOrOneOfItsOwnAndNoneOnceItIsPublishedOrGone) {
    for (const bool unnamed : {true, false}) {
        // Lasts to the end of the round, so that the abandoned draft below is of the same kind as
        // the published one.
        const WithoutUnnamedFiles named(!unnamed);
        const fs::path folder = NewFolder();
        WriteFile(folder / "song.wav.part", "mine");
        {
            platform::DraftFile draft(folder);
            // An empty pattern matches only an empty name, which is what a draft without a name
            // reports.
            EXPECT_THAT(draft.Path().filename().string(),
                        MatchesRegex(unnamed ? "" : "\\.sonaro-draft-" + std::to_string(getpid()) + "-[0-9a-f]{16}"));
            // Write and Publish return an error code, so false means success.
            EXPECT_FALSE(draft.Write(Bytes("draft")));
            // A refused Publish must not use the draft up: the same one is published under a free
            // name below.
            EXPECT_EQ(draft.Publish("song.wav.part", false), std::errc::file_exists);
            // Only a plain file name in the draft's own folder is taken, even when replacing is
            // allowed; anything else could lead out of the folder.
            for (const char* elsewhere : {"../song.wav", "inner/song.wav", "..", ""})
                EXPECT_EQ(draft.Publish(elsewhere, true), std::errc::invalid_argument) << elsewhere;
            EXPECT_FALSE(draft.Publish("song.wav", false));
        }
        { const platform::DraftFile abandoned(folder); }
        EXPECT_THAT(NamesIn(folder), ElementsAre("song.wav", "song.wav.part")) << unnamed;
        EXPECT_EQ(ReadFile(folder / "song.wav.part"), "mine");
        EXPECT_EQ(ReadFile(folder / "song.wav"), "draft");
        EXPECT_THROW(platform::DraftFile(folder / "missing"), std::system_error);
    }
}

TEST(DraftFile, WritesAndSeeksThroughItsDescriptor) {
    const fs::path folder = NewFolder();
    platform::DraftFile draft(folder);
    std::error_code error;
    EXPECT_FALSE(draft.Write(Bytes("RIFF....WAVE")));
    // Offset 4 is where the four dots begin. Writing "size" over them turns "RIFF....WAVE" into
    // "RIFFsizeWAVE", and the size stays 12.
    EXPECT_EQ(draft.Seek(4, SEEK_SET, error), 4);
    EXPECT_FALSE(draft.Write(Bytes("size")));
    EXPECT_EQ(draft.Size(error), 12);
    EXPECT_EQ(draft.Seek(-1, SEEK_SET, error), -1);
    EXPECT_EQ(error, std::errc::invalid_argument);
    ASSERT_FALSE(draft.Publish("song.wav", false));
    EXPECT_EQ(ReadFile(folder / "song.wav"), "RIFFsizeWAVE");
}

/// Another user who can write the folder swaps each draft that has a name for a link to a file of the user's.
TEST(DraftFile, NeverPublishesALinkThatTookItsPlace) {
    const fs::path victim = WriteFile(NewFolder() / "elsewhere.wav", "the user's");
    for (const bool unnamed : {true, false}) {
        const WithoutUnnamedFiles named(!unnamed);
        const fs::path folder = NewFolder();
        const DraftRival rival(folder, victim);
        platform::DraftFile draft(folder);
        // The swap has to be over before the draft is written and published. A draft without a
        // name gives the rival nothing to swap, so waiting for it is skipped.
        ASSERT_TRUE(unnamed || rival.AwaitSwap());
        // The write goes through the descriptor, so it succeeds and stays out of the victim
        // although the name now leads there.
        EXPECT_FALSE(draft.Write(Bytes("mine")));

        // Permission to replace must not change the answer: the name no longer leads to the draft,
        // with or without it.
        if (!unnamed) {
            EXPECT_EQ(draft.Publish("song.wav", true), std::errc::no_such_file_or_directory);
        }
        const std::error_code published = draft.Publish("song.wav", false);
        EXPECT_EQ(published.value(), unnamed ? 0 : ENOENT) << unnamed;
        // Looks at the entry itself without following it, so a published link would not pass for a
        // regular file.
        EXPECT_EQ(fs::is_regular_file(fs::symlink_status(folder / "song.wav")), unnamed);
        EXPECT_EQ(ReadFile(victim), "the user's");
        EXPECT_EQ(rival.Swaps(), unnamed ? 0 : 1);
    }
}

/// Someone who can write the folder above swaps the folder for a link to another folder once it is held open: the
/// sweep lists, and the draft is made in, the folder that was opened, and the other one stays as it was. A file made
/// in the other one would take its group, which that folder hands to all that is made in it.
TEST(DraftFile, MakesItsFileAndSweepsInTheFolderThatItHoldsWhenItIsSwappedAfterTheOpening) {
    constexpr gid_t kNogroup = 65534;
    for (const bool unnamed : {true, false}) {
        const WithoutUnnamedFiles named(!unnamed);
        const fs::path folder = NewFolder() / "Song";
        const fs::path other = NewFolder("users");
        // Giving the folder a foreign group can fail for a user who is not root. The result is
        // kept, and the group of the published file is judged only where this worked.
        const bool handsOnItsGroup = chown(other.c_str(), geteuid(), kNogroup) == 0;
        fs::permissions(other, fs::perms::set_gid, fs::perm_options::add);
        fs::create_directory(folder);
        // Both folders get the draft of a dead writer, so the listings at the end tell which of
        // them was swept: only the one in the held folder may go.
        DraftWriter killed(folder);
        DraftWriter killedThere(other);
        killed.Kill();
        killedThere.Kill();
        // Must come before the swap, since the test is about a folder that was already open when
        // its name changed hands.
        const platform::HeldFolder held(folder);
        SwapFolderForLink(folder, other);

        platform::RemoveAbandonedDrafts(held);
        platform::DraftFile draft(held);
        EXPECT_FALSE(draft.Write(Bytes("mine")));
        EXPECT_FALSE(draft.Publish("Song_Vocals.wav", false));
        // The swap leaves the opened folder under this name; "Song" itself now leads to the other
        // one.
        const fs::path moved = folder.string() + ".moved";
        EXPECT_THAT(NamesIn(moved), ElementsAre("Song_Vocals.wav")) << unnamed;
        EXPECT_EQ(ReadFile(moved / "Song_Vocals.wav"), "mine");
        struct stat published {};
        ASSERT_EQ(stat((moved / "Song_Vocals.wav").c_str(), &published), 0);
        EXPECT_TRUE(!handsOnItsGroup || published.st_gid == getegid()) << "made in the other folder: " << unnamed;
        EXPECT_THAT(NamesIn(other), ElementsAre(killedThere.Draft().filename())) << unnamed;
    }
}

/// A link in the folder's place, even one to a folder of the user's, is not held: no draft and no sweep go through it.
TEST(HeldFolder, RefusesALinkInTheFoldersPlace) {
    const fs::path mine = NewFolder("mine");
    DraftWriter killed(mine);
    killed.Kill();
    const fs::path link = NewFolder() / "Song";
    fs::create_directory_symlink(mine, link);

    try {
        const platform::HeldFolder held(link);
        ADD_FAILURE() << "held through a link";
    } catch (const std::system_error& refused) {
        // The link does lead to a folder, so this error shows that the link itself was judged and
        // not its target.
        EXPECT_EQ(refused.code(), std::errc::not_a_directory);
    }
    EXPECT_THROW(platform::DraftFile{link}, std::system_error);
    // Unlike the constructors, the sweep reports nothing here; it just leaves the draft behind the
    // link alone.
    platform::RemoveAbandonedDrafts(link);
    EXPECT_THAT(NamesIn(mine), ElementsAre(killed.Draft().filename()));
}

/// Another user who guesses the name under which a draft or a spool is to be made makes a file of hers there first:
/// it is left as she made it, and what is written goes into a file of the writer's own.
TEST(DraftFile, NeverTakesAFileThatIsAlreadyAtItsDraftName) {
    const WithoutUnnamedFiles named;
    for (const bool spool : {false, true}) {
        const fs::path folder = NewFolder();
        const DraftNamesTakenFirst rival(1);
        if (spool) {
            const auto file = platform::OpenScratchFile(folder);
            ASSERT_GE(std::fputs("mine", file.get()), 0);
            ASSERT_EQ(std::fflush(file.get()), 0);
        } else {
            platform::DraftFile draft(folder);
            EXPECT_FALSE(draft.Write(Bytes("mine")));
            EXPECT_FALSE(draft.Publish("song.wav", false));
            EXPECT_EQ(ReadFile(folder / "song.wav"), "mine");
        }
        // Proves that the collision took place; without it the test would pass on a name that
        // nobody had taken.
        ASSERT_EQ(rival.Taken(), 1) << spool;
        const std::vector<std::string> names = NamesIn(folder);
        // The spool does not show, so only her file is listed. A published draft adds "song.wav",
        // which sorts after her name with its leading dot.
        ASSERT_EQ(names.size(), spool ? 1U : 2U) << spool;
        EXPECT_EQ(ReadFile(folder / names[0]), "hers") << spool;
    }
}

/// A spool stays out of sight, also once a process that is about to end has named its unfinished drafts.
TEST(OpenScratchFile, NeverShowsInItsFolderAndIsTheUsersAlone) {
    for (const bool unnamed : {true, false}) {
        const WithoutUnnamedFiles named(!unnamed);
        const fs::path folder = NewFolder();
        const auto file = platform::OpenScratchFile(folder);
        EXPECT_THAT(NamesIn(folder), IsEmpty()) << unnamed;

        ASSERT_GE(std::fputs("samples", file.get()), 0);
        // A stream open for both needs repositioning between writing and reading; this also
        // flushes the samples.
        std::rewind(file.get());
        // One byte more than the seven written, so extra content would show. The resize then cuts
        // the buffer to what was read.
        std::string samples(8, '\0');
        samples.resize(std::fread(samples.data(), 1, samples.size(), file.get()));
        EXPECT_EQ(samples, "samples");
        struct stat status {};
        ASSERT_EQ(fstat(fileno(file.get()), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600U) << unnamed;

        EXPECT_TRUE(platform::NameUnfinishedDrafts());
        EXPECT_THAT(NamesIn(folder), IsEmpty()) << unnamed;
    }
    EXPECT_THROW(platform::OpenScratchFile(NewFolder() / "missing"), std::system_error);
}

/// A process that ends at once leaves its unfinished files under draft names, for the next sweep.
TEST(NameUnfinishedDrafts, NamesOnlyTheFilesWithoutANameAndASweepTakesThemOnceTheirWriterIsDone) {
    const fs::path folder = NewFolder();
    {
        platform::DraftFile unfinished(folder);
        if (!unfinished.Path().empty())
            GTEST_SKIP() << "This file system cannot make a file without a name.";
        EXPECT_FALSE(unfinished.Write(Bytes("half a stem")));
        // Already has its name when the unfinished drafts get theirs, so it must not receive a
        // second one.
        platform::DraftFile finished(folder);
        EXPECT_FALSE(finished.Write(Bytes("a whole stem")));
        EXPECT_FALSE(finished.Publish("drums.wav", false));

        EXPECT_TRUE(platform::NameUnfinishedDrafts());
        const std::vector<std::string> names = NamesIn(folder);
        ASSERT_EQ(names.size(), 2U);
        EXPECT_THAT(names[0], MatchesRegex("\\.sonaro-draft-" + std::to_string(getpid()) + "-[0-9a-f]{16}"));
        EXPECT_EQ(ReadFile(folder / names[0]), "half a stem");
        EXPECT_EQ(names[1], "drums.wav");
        // The writer still has the draft open, so this sweep must leave it; the one after the
        // block may take it.
        platform::RemoveAbandonedDrafts(folder);
        EXPECT_EQ(NamesIn(folder), names);
    }
    platform::RemoveAbandonedDrafts(folder);
    EXPECT_THAT(NamesIn(folder), ElementsAre("drums.wav"));
}

TEST(RemoveAbandonedDrafts, RemovesOnlyTheDraftsWhoseWriterHasEnded) {
    const fs::path folder = NewFolder();
    DraftWriter killed(folder);
    killed.Kill();
    const int dead = killed.Pid();
    const DraftWriter running(folder);
    // The guard ends with the lambda, so only this draft is forced to have a name. The draft is
    // built directly in the variable, without a copy or a move.
    const platform::DraftFile ours = [&] {
        const WithoutUnnamedFiles named;
        return platform::DraftFile(folder);
    }();
    // Carries this process's own id but no lock. It is missing from the expected names: a matching
    // id alone does not keep a draft.
    WriteFile(folder / draftName(getpid()), "an earlier process with this id");

    // The first seven each miss the draft pattern in one way, such as no id, id 0, capitals, 15
    // digits or a suffix. The last two are real drafts whose writers are still there.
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
    // The two real drafts exist already and must not be overwritten.
    for (const std::string& name : kept)
        if (!fs::exists(folder / name))
            WriteFile(folder / name, "mine");
    // A folder and a link under perfect draft names stay too, as does the file that the link leads
    // to.
    fs::create_directory(folder / draftName(dead, "00000000000000aa"));
    fs::create_symlink(folder / "Song_Vocals.wav.part", folder / draftName(dead, "00000000000000bb"));
    // Writers in another namespace, whose ids mean nothing here, still hold their locks.
    std::vector<int> locks;
    for (const std::string& name : {draftName(dead, "00000000000000cc"), draftName(getpid(), "00000000000000dd")}) {
        // A flock belongs to the opening and not to the process, so it also stands against a sweep
        // that opens the file anew in this same process.
        locks.push_back(open(WriteFile(folder / name, "").c_str(), O_RDONLY));
        ASSERT_EQ(flock(locks.back(), LOCK_EX), 0);
    }

    platform::RemoveAbandonedDrafts(folder);
    // Closing gives up the locks, so it has to wait until the sweep is over.
    std::ranges::for_each(locks, close);
    std::vector<std::string> expected = kept;
    expected.insert(expected.end(), {draftName(dead, "00000000000000aa"), draftName(dead, "00000000000000bb"),
                                     draftName(dead, "00000000000000cc"), draftName(getpid(), "00000000000000dd")});
    // The matcher compares in order, so the expected names need the order of the listing.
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
    // A killed process cannot clean up after itself, so the draft is still there for the sweep to
    // find.
    EXPECT_TRUE(fs::exists(writer.Draft()));
    platform::RemoveAbandonedDrafts(folder);
    EXPECT_THAT(NamesIn(folder), testing::IsEmpty());
    platform::RemoveAbandonedDrafts(folder / "missing");
}

} // namespace
