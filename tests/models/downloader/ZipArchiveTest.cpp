/*
 * Runs looksLikeZipDownload, extractZipArchive and restoreInterruptedExtractions against real
 * archives and folders, and compares error texts and folder contents with what is expected. The
 * ZipArchive fixture supplies an archive path and a destination; a test writes an archive there,
 * extracts it and looks at what the destination holds. Tests of refusals also check that the
 * destination was not created or did not change. KilledExtraction builds on that fixture with a
 * larger old and new install, and two helpers fork a child that extracts and is killed. After such
 * a kill the destination must become wholly the old tree or wholly the new one, once the restoring
 * function or the next extraction has run.
 */
#include "models/downloader/ZipArchive.h"

#include "models/downloader/ExtractionJournal.h"
#include "services/ZipWriter.h"
#include "support/Files.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <map>
#include <random>
#include <thread>

namespace curl_downloader {
namespace {

namespace fs = std::filesystem;
using test::Tree;
using testing::StartsWith;

/// The archive of one entry as a writer that streams lays it out: the local header leaves the CRC and both sizes to a
/// data descriptor after the data, and both headers say so with a flag.
std::string Streamed(std::string bytes) {
    constexpr std::uint8_t kDescriptorFlag = 8;
    constexpr std::size_t kLocalSums = 14; // The CRC, the compressed and the unpacked size.
    constexpr std::size_t kSumsBytes = 12;
    // The search runs from the end, so with one entry it finds the only directory record, and the
    // local header with its data lies wholly before it.
    const std::size_t central = bytes.rfind("PK\1\2");
    // The sums are copied out of the local header before the next statement zeroes them. The
    // descriptor is its 4-byte signature plus 12 bytes of sums, so everything from the directory
    // on moves by 16.
    bytes.insert(central, "PK\7\b" + bytes.substr(kLocalSums, kSumsBytes));
    // This is the overload that takes a count and a character: 12 bytes go and 12 zero bytes come,
    // so no offset shifts.
    bytes.replace(kLocalSums, kSumsBytes, kSumsBytes, '\0');
    bytes[6] = static_cast<char>(bytes[6] | kDescriptorFlag);
    // The first 16 skips the descriptor inserted above, since `central` still holds the old
    // position; the 8 is where the flags stand in a directory record.
    bytes[central + 16 + 8] = static_cast<char>(bytes[central + 16 + 8] | kDescriptorFlag);
    // Only the low byte of the little-endian offset is changed, which is right as long as adding
    // 16 does not carry: 239 would still become 255, but 240 would wrap to 0.
    bytes[bytes.rfind("PK\5\6") + 16] += 16; // The central directory's offset, well below 240 here.
    return bytes;
}

// googletest builds a new fixture object for each test, so the two paths are made anew each time
// and no test sees what another unpacked.
class ZipArchive : public testing::Test {
protected:
    /// The error; empty on success.
    std::string Extract(std::int64_t max_unpacked_bytes = -1) const {
        std::string error;
        const bool ok = extractZipArchive(archive, destination, error, max_unpacked_bytes);
        // Checked on every call, so that a failure without a message, or a success that leaves
        // one, is caught in whichever test it happens.
        EXPECT_EQ(ok, error.empty());
        return error;
    }

    const std::filesystem::path archive = test::NewFolder() / "a.zip";
    // The folder does not exist until something is written to it, which lets tests use its absence
    // as proof that a refused archive left nothing. Its name matters too: entries such as
    // "inside.zip" and "inside/..." are judged against it.
    const std::filesystem::path destination = test::NewFolder() / "inside";
};

TEST_F(ZipArchive, IsRecognisedByAnyOfItsNames) {
    EXPECT_TRUE(looksLikeZipDownload("pkg.Zip", "", ""));
    // The extension is found in the URL's path in any case, with the query and the fragment left
    // out of account.
    EXPECT_TRUE(looksLikeZipDownload("pkg.bin", "http://h/pkg.ZIP?a=b#c", ""));
    EXPECT_TRUE(looksLikeZipDownload("pkg.bin", "http://h/get", "http://h/pkg.zip"));
    // A name that stands only in the query does not count, even though the URL as a whole ends in
    // ".zip".
    EXPECT_FALSE(looksLikeZipDownload("pkg.bin", "http://h/get?name=pkg.zip", ""));
}

TEST_F(ZipArchive, RefusesEveryNameThatCouldLeaveTheDestination) {
    // Covers climbing out with either slash, absolute and host paths, and drive letters, also
    // behind a leading "./". "a/../../x" goes down one level and up two, so it ends one above the
    // destination; "." names the destination itself.
    for (const std::string name : {"../x", "a/../../x", "/x", "//host/x", "\\x", "..\\x", "a\\..\\..\\x", "\\\\host\\x",
                                   "C:x", "C:\\x", "./C:/x", "."}) {
        services::WriteZip(archive, {{name, "x"}});
        EXPECT_EQ(Extract(), "Rejected unsafe ZIP entry path: " + name);
        EXPECT_FALSE(exists(destination));
    }
}

TEST_F(ZipArchive, RefusesEveryNameThatThePackageFolderKeepsForItsRecords) {
    test::WriteFile(destination / "model.onnx", "installed");
    // Taken once before the loop: since every archive in it must be refused, the same snapshot
    // holds for all of them.
    const auto before = Tree(destination);
    // The destination is named "inside": an install lifts a top folder of the package folder's name.
    for (const std::string name :
         {".sonaro-unpack-0123456789abcdef/places", ".sonaro-unpack-0123456789abcdef/", ".sonaro-unpack-x",
          ".model_install_incomplete", ".model_install_complete_dml", ".model_install_complete_cpu/",
          "inside/.sonaro-unpack-0123456789abcdef/0", "a\\..\\.model_install_incomplete",
          ".tmp_0123456789abcdef/task.state", "inside/.tmp_0123456789abcdef/segment_0.part", ".tmp_/", "inside.zip",
          "inside/inside.zip", ".flattening/model.onnx", "inside/.flattening/",
          // Names that a file system which ignores case, or drops trailing dots and blanks, takes for those.
          ".TMP_0123456789abcdef/task.state", "inside/.Tmp_0123456789abcdef/segment_0.part", "INSIDE.ZIP",
          "inside.zip ", "Inside.Zip. .", ".FLATTENING/model.onnx", "inside/.flattening./", "inside/.flattening /x",
          ".MODEL_INSTALL_INCOMPLETE", ".Model_Install_Complete_CPU", ".SONARO-UNPACK-0123456789ABCDEF/places",
          "inside. /.tmp_0/x", ".\xC5\xBFonaro-unpack-0/places", ".sonaro-unpac\xE2\x84\xAA-0/places",
          // And those that ligatures, decomposition and ignorable code points make.
          ".model_inﬅall_incomplete", ".model_inﬆall_complete_cpu", ".ﬂattening/model.onnx", "inside/.ﬂattening/",
          "inside/in\u017Fide.zip", ".model_install\u200B_incomplete", ".tmp\u00AD_0/x"}) {
        // The harmless first entry would overwrite the installed model.onnx, so the tree stays
        // equal only if a bad name further on leaves that entry without effect too. A name that
        // ends in a slash is a folder entry and gets no data.
        services::WriteZip(archive, {{"model.onnx", "other"}, {name, name.ends_with('/') ? "" : "x"}});
        EXPECT_EQ(Extract(), "Rejected unsafe ZIP entry path: " + name);
        EXPECT_EQ(Tree(destination), before);
    }

    // Near misses that must be accepted: a character more, a missing dot, or a letter that only
    // looks alike. The literal with the full-width low line is split before its "0" because a hex
    // escape would otherwise take that digit as its own.
    services::WriteZip(archive, {{".model_install_incomplete_", "1"},
                                 {"model_install_complete_cpu", "2"},
                                 {"a.sonaro-unpack-0", "3"},
                                 {"tmp_0", "4"},
                                 {"a.tmp_0", "5"},
                                 {"other.zip", "6"},
                                 {"inside.zip.txt", "7"},
                                 {"flattening", "8"},
                                 {".flattening2", "9"},
                                 // Other names on every file system: a full-width low line, a Cyrillic a.
                                 {".tmp\xEF\xBC\xBF"
                                  "0",
                                  "10"},
                                 {".model_install_incomplete\xD0\xB0", "11"},
                                 {"xinside.zip", "12"},
                                 {". tmp_0", "13"},
                                 {".ﬂattening2", "14"},
                                 {"\uFF49nside.zip", "15"}, // a full-width i
                                 {".model_inﬅall_incomplet\u00E9", "16"}});
    EXPECT_EQ(Extract(), "");
}

TEST_F(ZipArchive, TakesEitherSlashAsASeparator) {
    // A trailing backslash makes a folder entry just as a slash does, and dot segments are
    // resolved after the split: "a\..\c" becomes "c" beside "a", not a file below it.
    services::WriteZip(
        archive,
        {{"models\\m.onnx", "1"}, {"models\\empty\\", ""}, {"a\\.\\b", "2"}, {"a\\..\\c", "3"}, {"mixed/x\\y", "4"}});
    EXPECT_EQ(Extract(), "");
    EXPECT_THAT(test::NamesIn(destination), testing::ElementsAre("a", "c", "mixed", "models"));
    EXPECT_EQ(test::ReadFile(destination / "models/m.onnx"), "1");
    EXPECT_TRUE(is_directory(destination / "models/empty"));
    EXPECT_EQ(test::ReadFile(destination / "a/b"), "2");
    EXPECT_EQ(test::ReadFile(destination / "c"), "3");
    EXPECT_EQ(test::ReadFile(destination / "mixed/x/y"), "4");
}

TEST_F(ZipArchive, WritesFoldersAndFilesButNeverALink) {
    // In octal Unix mode bits, 0120000 is the file type of a symbolic link and 0777 its
    // permissions.
    constexpr std::uint32_t kSymbolicLink = 0120777;
    // The folder entry "../" is no error, unlike a file such as "../x", and adds nothing to the
    // listing below. For a link, the data of the entry is its target, here the parent folder.
    services::WriteZip(archive,
                       {{"../", ""}, {"empty/", ""}, {"a/./ü", "1"}, {"a/../b", "2"}, {"link", "..", kSymbolicLink}});
    EXPECT_EQ(Extract(), "");
    EXPECT_THAT(test::NamesIn(destination), testing::ElementsAre("a", "b", "empty", "link"));
    EXPECT_EQ(test::ReadFile(destination / "a/ü"), "1");
    EXPECT_FALSE(is_symlink(destination / "link"));
}

TEST_F(ZipArchive, ReplacesWhatTheFolderHeldOnlyWhenItSucceeds) {
    test::WriteFile(destination / "models/m.onnx", "old");
    test::WriteFile(destination / "keep", "an earlier install's");
    // An empty folder from the earlier install, which must come back after the failure and be gone
    // after the success.
    fs::create_directory(destination / "models/sub");
    // The records that the program keeps in the package folder "inside" stay as they are.
    const std::vector<std::string> records = {".model_install_incomplete", ".tmp_1f/task.state", "inside.zip"};
    for (const std::string& record : records)
        test::WriteFile(destination / record, record);
    const auto before = Tree(destination);
    constexpr std::uint32_t kSymbolicLink = 0120777;
    // The last entry makes the extraction fail late: "link" has been written as something other
    // than a folder, so the folder that "link/x" needs cannot be made. By then the entries before
    // it have been unpacked, and all of that must be undone.
    std::vector<services::ZipEntry> entries = {{"models/m.onnx", "new"},
                                               {"models/new/deep/x", "1"},
                                               {"added", "2"},
                                               {"link", "..", kSymbolicLink},
                                               {"link/x", "3"}};
    services::WriteZip(archive, entries);
    EXPECT_THAT(Extract(), StartsWith("Failed to create directory: "));
    EXPECT_EQ(Tree(destination), before);

    // Without "link/x" the same package can be unpacked whole.
    entries.pop_back();
    services::WriteZip(archive, entries);
    std::vector<std::string> seen;
    std::string error;
    // The callback runs when everything is unpacked but not yet final, and the empty string it
    // returns accepts the result. The random end of the hidden folder's name is cut off so that
    // the list can be compared.
    EXPECT_TRUE(extractZipArchive(archive, destination, error, -1, [&](const fs::path& folder) {
        for (const std::string& name : test::NamesIn(folder))
            seen.push_back(name.starts_with(".sonaro-unpack-") ? ".sonaro-unpack-" : name);
        return std::string();
    })) << error;
    // The old "keep" is already out of sight at this point, while the hidden folder is still
    // there; it has to stay until the result is accepted, and the next check sees it gone.
    EXPECT_THAT(seen, testing::ElementsAre(".model_install_incomplete", ".sonaro-unpack-", ".tmp_1f", "added",
                                           "inside.zip", "link", "models"));
    EXPECT_THAT(test::NamesIn(destination),
                testing::ElementsAre(".model_install_incomplete", ".tmp_1f", "added", "inside.zip", "link", "models"));
    EXPECT_THAT(test::NamesIn(destination / "models"), testing::ElementsAre("m.onnx", "new"));
    EXPECT_EQ(test::ReadFile(destination / "models/m.onnx"), "new");
    for (const std::string& record : records)
        EXPECT_EQ(test::ReadFile(destination / record), record);
}

TEST_F(ZipArchive, KeepsTheArchiveThatItUnpacksInItsFolder) {
    // The archive lies in the very folder whose old contents the extraction replaces, so it has to
    // be spared while old.onnx goes.
    const fs::path download = destination / "download.zip";
    services::WriteZip(download, {{"model.onnx", "new"}});
    test::WriteFile(destination / "old.onnx", "old");
    std::string error;
    EXPECT_TRUE(extractZipArchive(download, destination, error)) << error;
    EXPECT_THAT(test::NamesIn(destination), testing::ElementsAre("download.zip", "model.onnx"));

    // "./download.zip" comes down to the name of the archive being read, so unpacking it would
    // overwrite the source; the whole package is refused and other.onnx is not written either.
    services::WriteZip(download, {{"other.onnx", "new"}, {"./download.zip", "x"}});
    // Read after the archive was rewritten, because the archive is itself part of this tree.
    const auto before = Tree(destination);
    EXPECT_FALSE(extractZipArchive(download, destination, error));
    EXPECT_EQ(error, "Rejected unsafe ZIP entry path: ./download.zip");
    EXPECT_EQ(Tree(destination), before);
}

/// A kill while a finished unpacking deletes what it replaced leaves that in a hidden folder of the journal's.
TEST_F(ZipArchive, RemovesWhatAKilledExtractionHadSetAsideAndNothingElse) {
    // The form that counts as the journal's is the prefix and exactly 16 lowercase hex digits.
    // There is no journal inside, so nothing is to be put back and the folder is simply deleted.
    const std::string left = ".sonaro-unpack-00000000000000aa";
    test::WriteFile(destination / left / "0", "the model a killed extraction replaced");
    const fs::path outside = test::WriteFile(test::NewFolder() / "mine", "mine").parent_path();
    // Each differs from that form in one point: uppercase digits, 15 digits and 17 digits.
    std::vector<std::string> kept = {".sonaro-unpack-00000000000000AA", ".sonaro-unpack-00000000000000a",
                                     ".sonaro-unpack-00000000000000aaa"};
    for (const std::string& name : kept)
        fs::create_directory(destination / name);
    // The next two have a proper name but are a plain file and a link to a folder, not folders
    // themselves. Both must stay, and the contents behind the link must not be touched.
    kept.push_back(test::WriteFile(destination / ".sonaro-unpack-00000000000000bb", "a file").filename());
    fs::create_directory_symlink(outside, destination / ".sonaro-unpack-00000000000000cc");
    kept.push_back(".sonaro-unpack-00000000000000cc");
    test::WriteFile(destination / "models/m.onnx", "old");

    services::WriteZip(archive, {{"models/m.onnx", "new"}});
    EXPECT_EQ(Extract(), "");
    kept.push_back("models");
    // The expected names were collected in the order of the set-up, while the listing is compared
    // in sorted order.
    std::ranges::sort(kept);
    EXPECT_THAT(test::NamesIn(destination), testing::ElementsAreArray(kept));
    EXPECT_EQ(test::ReadFile(destination / "models/m.onnx"), "new");
    EXPECT_EQ(test::ReadFile(outside / "mine"), "mine");
}

/// Kills, with SIGKILL, a child whose extraction has unpacked everything and waits to be kept.
void KillBeforeItIsKept(const fs::path& archive, const fs::path& destination) {
    std::array<int, 2> pipe_ends{};
    ASSERT_EQ(pipe(pipe_ends.data()), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        std::string error;
        // The byte tells the parent that unpacking is done, then pause holds the child at that
        // point until the kill. The text returned would reject the result, so the child cannot
        // finish the install by itself.
        extractZipArchive(archive, destination, error, -1, [&](const fs::path&) {
            if (write(pipe_ends[1], "x", 1) == 1)
                pause();
            return std::string("not kept");
        });
        // Leaves without the exit handlers and buffered output that the child has inherited from
        // the test process.
        _exit(1);
    }
    // The parent must give up its own write end: if the child exits early, the read below then
    // gets end of file and returns 0, where it would otherwise wait for ever.
    close(pipe_ends[1]);
    char ready = 0;
    const bool unpacked = read(pipe_ends[0], &ready, 1) == 1;
    close(pipe_ends[0]);
    // The child is killed and reaped before the assertion, which may return at once, so no child
    // is left behind when it fails.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(unpacked);
}

/// Starts the extraction in a child and kills it after the delay. True when it had finished by then.
bool FinishedBeforeAKill(const fs::path& archive, const fs::path& destination, std::chrono::microseconds delay) {
    const pid_t child = fork();
    if (child == 0) {
        std::string error;
        _exit(extractZipArchive(archive, destination, error) ? 0 : 1);
    }
    std::this_thread::sleep_for(delay);
    // A child that has already exited keeps its process id until waitpid, so the signal cannot
    // reach another process and the exit status stays readable. A child that was killed, or whose
    // extraction failed, gives false.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Sets up an old install and a package that differs from it in every way that counts: files
// replaced, files only in the old one, files and a folder only in the new one. With 203 files in
// the package, a kill has many places to fall.
class KilledExtraction : public ZipArchive {
protected:
    void SetUp() override {
        for (int index = 0; index < kFiles; ++index) {
            const std::string name = "weights/w" + std::to_string(index) + ".bin";
            installed[name] = "v1 " + name;
            package.push_back({name, "v2 " + name});
        }
        installed["model.onnx"] = "v1";
        installed["readme.txt"] = "v1 only";
        package.insert(package.end(), {{"model.onnx", "v2"}, {"extra.bin", "new"}, {"newdir/x.bin", "new"}});
        services::WriteZip(archive, package);
        Install(installed);
        // Includes the marker file that Install adds, which an extraction leaves alone.
        old_tree = Tree(destination);

        // A trial run into an empty folder of the same name gives both the expected new tree and
        // the time from which the delays of the kills are drawn.
        const fs::path fresh = test::NewFolder() / "inside";
        std::string error;
        const auto started = std::chrono::steady_clock::now();
        ASSERT_TRUE(extractZipArchive(archive, fresh, error)) << error;
        unpacking = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
        new_tree = Tree(fresh);
        // The fresh folder never had the marker, but the real destination keeps it through an
        // extraction, so it is added for the comparison.
        new_tree[".model_install_incomplete"] = "1";
    }

    void Install(const std::map<std::string, std::string>& files) const {
        // Clears whatever the round before left, hidden folders included, so that each kill starts
        // from the same old install.
        fs::remove_all(destination);
        for (const auto& [name, bytes] : files)
            test::WriteFile(destination / name, bytes);
        test::WriteFile(destination / ".model_install_incomplete", "1");
    }

    static constexpr int kFiles = 200;
    std::map<std::string, std::string> installed;
    std::vector<services::ZipEntry> package;
    std::map<std::string, std::string> old_tree;
    std::map<std::string, std::string> new_tree; ///< With the marker that the installed folder holds.
    std::chrono::microseconds unpacking{};       ///< What an unpacking over an empty folder took.
};

TEST_F(KilledExtraction, IsTakenBackWholeBeforeAnythingElseHappens) {
    ASSERT_NO_FATAL_FAILURE(KillBeforeItIsKept(archive, destination));
    // First way back: the restoring function is called directly, as after a restart.
    EXPECT_TRUE(restoreInterruptedExtractions(destination));
    EXPECT_EQ(Tree(destination), old_tree);

    ASSERT_NO_FATAL_FAILURE(KillBeforeItIsKept(archive, destination));
    // Second way back: the next extraction undoes the interrupted one before anything else, so the
    // old tree returns even though this package is refused.
    services::WriteZip(archive, {{"model.onnx", "v3"}, {"../x", ""}});
    EXPECT_EQ(Extract(), "Rejected unsafe ZIP entry path: ../x");
    EXPECT_EQ(Tree(destination), old_tree);

    // Third way: the good package, overwritten above, is written again, and an extraction over an
    // interrupted one must end in exactly the new tree with no hidden folder left.
    services::WriteZip(archive, package);
    ASSERT_NO_FATAL_FAILURE(KillBeforeItIsKept(archive, destination));
    EXPECT_EQ(Extract(), "");
    EXPECT_EQ(Tree(destination), new_tree);
}

/// A kill, or a full disk, can cut the journal's last record short; nothing was done after it.
TEST_F(ZipArchive, TakesBackOnlyWhatTheJournalRecordsWhole) {
    const fs::path aside = destination / ".sonaro-unpack-00000000000000aa";
    test::WriteFile(aside / "0", "old model");
    // A record is a letter, a path and a closing zero byte: "A" for a file set aside, here as "0",
    // and "N" for one newly made. The length is given because the literal holds zero bytes: 12 +
    // 11 + 5 = 28 ends it right after "newd", so that record is not closed and must be ignored.
    test::WriteFile(aside / "journal", std::string("Amodel.onnx\0Nextra.bin\0Nnewd", 28));
    test::WriteFile(destination / "extra.bin", "new");
    test::WriteFile(destination / "newd", "not the unpacking's");
    EXPECT_TRUE(restoreInterruptedExtractions(destination));
    // model.onnx is back, extra.bin is removed as new, newd stays because its record was cut, and
    // the hidden folder is gone.
    EXPECT_EQ(Tree(destination),
              (std::map<std::string, std::string>{{"model.onnx", "old model"}, {"newd", "not the unpacking's"}}));
}

TEST_F(KilledExtraction, LeavesTheOldFilesOrTheNewWhereverItIsKilled) {
    // From before the unpacking begins to a while after it should have ended, in the child.
    std::mt19937 random(48);
    std::uniform_int_distribution<std::int64_t> delays(0, 2 * unpacking.count());
    int old_kept = 0;
    for (int kill = 0; kill < 50; ++kill) {
        Install(installed);
        const bool finished = FinishedBeforeAKill(archive, destination, std::chrono::microseconds(delays(random)));
        EXPECT_TRUE(restoreInterruptedExtractions(destination));
        const auto tree = Tree(destination);
        // A finished extraction must show the new tree. A killed one may show either, since the
        // kill can fall after the result became final but before the child exited; any mixture
        // fails.
        if (finished || tree != old_tree) {
            EXPECT_EQ(tree, new_tree) << "kill " << kill;
        }
        old_kept += tree == old_tree ? 1 : 0;
    }
    // Recorded rather than checked, because how many kills come early enough depends on the speed
    // of the machine.
    RecordProperty("KillsThatLeftTheOldFiles", old_kept);
}

TEST_F(ZipArchive, UnpacksNoMoreThanItMayOrThanItDeclares) {
    const std::string zeros(1 << 20, '\0'); // A thousand to one.
    services::WriteZip(archive, {{"a", zeros}, {"b", zeros}});
    // Two entries of 1048576 bytes make 2097152, one more than allowed here. The declared sizes
    // are added up before anything is written, so not even the folder appears; a limit of exactly
    // the sum passes.
    EXPECT_EQ(Extract(2 * zeros.size() - 1),
              "ZIP archive is larger unpacked than allowed. Declared bytes: 2097152, allowed bytes: 2097151");
    EXPECT_FALSE(exists(destination));
    EXPECT_EQ(Extract(2 * zeros.size()), "");
    fs::remove_all(destination);

    // "bomb" declares 1000 bytes but holds 1048576, so the declared sum tells nothing and the
    // excess shows only while unpacking. The folder must be gone afterwards although "small" came
    // first.
    services::WriteZip(archive, {{"small", "x"}, {"bomb", zeros, 0100644, 1000}});
    EXPECT_EQ(Extract(), "Failed to extract ZIP entry: bomb, reason: It holds more than the 1000 bytes it declares.");
    EXPECT_FALSE(exists(destination));
}

TEST_F(ZipArchive, RefusesAnArchiveWhoseHeadersDisagreeOnASize) {
    const std::string zeros(1 << 20, '\0');
    // The last two fields set the sizes that the two headers declare, and std::nullopt leaves the
    // real one. The cases pair small data with a claim of 20 MiB in one header or the other, and
    // large data with a claim of 1000 bytes.
    const services::ZipEntry cases[] = {
        {"model", "9 bytes..", 0100644, std::nullopt, 20 << 20},
        {"model", "9 bytes..", 0100644, 20 << 20, 9},
        {"bomb", zeros, 0100644, std::nullopt, 1000},
        {"bomb", zeros, 0100644, 1000, 40 << 20},
    };
    for (const services::ZipEntry& entry : cases) {
        services::WriteZip(archive, {{"small", "x"}, entry});
        EXPECT_EQ(Extract(), "Failed to open ZIP archive: " + archive.string()) << entry.name;
        EXPECT_FALSE(exists(destination));
    }

    // The counterpart that must be accepted: the local header holds zeros where the directory has
    // the sizes, but the flag announces a descriptor, so this is no disagreement.
    services::WriteZip(archive, {{"streamed", "abc"}});
    test::WriteFile(archive, Streamed(test::ReadFile(archive)));
    EXPECT_EQ(Extract(), "");
    EXPECT_EQ(test::ReadFile(destination / "streamed"), "abc");
}

TEST_F(ZipArchive, NoticesAFullDiskDamageAndEncryption) {
    services::WriteZip(archive, {{"model", test::SeededBytes(500)}});
    {
        // One byte less than the entry needs, so the write fails at the very end. The block ends
        // the limit before the archive is written again below.
        const test::FileSizeLimit full_disk(499);
        EXPECT_THAT(Extract(), StartsWith("Failed to write extracted file: "));
    }

    std::string bytes = test::ReadFile(archive);
    // One flipped bit well past the local header and the name, so the archive still opens and the
    // damage is reported for the entry.
    bytes[250] ^= 1;
    test::WriteFile(archive, bytes);
    EXPECT_THAT(Extract(), StartsWith("Failed to extract ZIP entry: model, reason: "));

    // The data is still damaged from the step before, yet the error is a different one: the flag
    // is looked at before the data is unpacked.
    bytes[bytes.rfind("PK\1\2") + 8] |= 1; // The "encrypted" flag of the directory record.
    test::WriteFile(archive, bytes);
    EXPECT_EQ(Extract(), "Unsupported ZIP entry: model");
}

} // namespace
} // namespace curl_downloader
