#include "models/downloader/ZipArchive.h"

#include "models/downloader/ExtractionJournal.h"
#include "services/ZipWriter.h"
#include "support/Files.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <map>

namespace curl_downloader {
namespace {

namespace fs = std::filesystem;
using testing::StartsWith;

/// Every path below the folder, with the bytes of each file.
std::map<std::string, std::string> Tree(const fs::path& folder) {
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        tree[relative(entry.path(), folder)] = entry.is_directory() ? "folder" : test::ReadFile(entry.path());
    return tree;
}

/// The archive of one entry as a writer that streams lays it out: the local header leaves the CRC and both sizes to a
/// data descriptor after the data, and both headers say so with a flag.
std::string Streamed(std::string bytes) {
    constexpr std::uint8_t kDescriptorFlag = 8;
    constexpr std::size_t kLocalSums = 14; // The CRC, the compressed and the unpacked size.
    constexpr std::size_t kSumsBytes = 12;
    const std::size_t central = bytes.rfind("PK\1\2");
    bytes.insert(central, "PK\7\b" + bytes.substr(kLocalSums, kSumsBytes));
    bytes.replace(kLocalSums, kSumsBytes, kSumsBytes, '\0');
    bytes[6] = static_cast<char>(bytes[6] | kDescriptorFlag);
    bytes[central + 16 + 8] = static_cast<char>(bytes[central + 16 + 8] | kDescriptorFlag);
    bytes[bytes.rfind("PK\5\6") + 16] += 16; // The central directory's offset, well below 240 here.
    return bytes;
}

class ZipArchive : public testing::Test {
protected:
    /// The error; empty on success.
    std::string Extract(std::int64_t max_unpacked_bytes = -1) const {
        std::string error;
        const bool ok = extractZipArchive(archive, destination, error, max_unpacked_bytes);
        EXPECT_EQ(ok, error.empty());
        return error;
    }

    const std::filesystem::path archive = test::NewFolder() / "a.zip";
    const std::filesystem::path destination = test::NewFolder() / "inside";
};

TEST_F(ZipArchive, IsRecognisedByAnyOfItsNames) {
    EXPECT_TRUE(looksLikeZipDownload("pkg.Zip", "", ""));
    EXPECT_TRUE(looksLikeZipDownload("pkg.bin", "http://h/pkg.ZIP?a=b#c", ""));
    EXPECT_TRUE(looksLikeZipDownload("pkg.bin", "http://h/get", "http://h/pkg.zip"));
    EXPECT_FALSE(looksLikeZipDownload("pkg.bin", "http://h/get?name=pkg.zip", ""));
}

TEST_F(ZipArchive, RefusesEveryNameThatCouldLeaveTheDestination) {
    for (const std::string name : {"../x", "a/../../x", "/x", "//host/x", "\\x", "..\\x", "a\\..\\..\\x", "\\\\host\\x",
                                   "C:x", "C:\\x", "./C:/x", "."}) {
        services::WriteZip(archive, {{name, "x"}});
        EXPECT_EQ(Extract(), "Rejected unsafe ZIP entry path: " + name);
        EXPECT_FALSE(exists(destination));
    }
}

TEST_F(ZipArchive, RefusesEveryNameThatThePackageFolderKeepsForItsRecords) {
    test::WriteFile(destination / "model.onnx", "installed");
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
          // And those that ligatures, decomposition, ignorable code points and the upper-case tables make.
          ".model_inﬅall_incomplete", ".model_inﬆall_complete_cpu", ".ﬂattening/model.onnx", "inside/.ﬂattening/",
          "\u0131nside.zip", "inside/\u0131NSIDE.zip", ".model_install\u200B_incomplete", ".tmp\u00AD_0/x"}) {
        services::WriteZip(archive, {{"model.onnx", "other"}, {name, name.ends_with('/') ? "" : "x"}});
        EXPECT_EQ(Extract(), "Rejected unsafe ZIP entry path: " + name);
        EXPECT_EQ(Tree(destination), before);
    }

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
    constexpr std::uint32_t kSymbolicLink = 0120777;
    services::WriteZip(archive,
                       {{"../", ""}, {"empty/", ""}, {"a/./ü", "1"}, {"a/../b", "2"}, {"link", "..", kSymbolicLink}});
    EXPECT_EQ(Extract(), "");
    EXPECT_THAT(test::NamesIn(destination), testing::ElementsAre("a", "b", "empty", "link"));
    EXPECT_EQ(test::ReadFile(destination / "a/ü"), "1");
    EXPECT_FALSE(is_symlink(destination / "link"));
}

TEST_F(ZipArchive, ReplacesFilesOnlyWhenItSucceeds) {
    test::WriteFile(destination / "models/m.onnx", "old");
    test::WriteFile(destination / "keep", "mine");
    fs::create_directory(destination / "models/sub");
    const auto before = Tree(destination);
    constexpr std::uint32_t kSymbolicLink = 0120777;
    std::vector<services::ZipEntry> entries = {{"models/m.onnx", "new"},
                                               {"models/new/deep/x", "1"},
                                               {"added", "2"},
                                               {"link", "..", kSymbolicLink},
                                               {"link/x", "3"}};
    services::WriteZip(archive, entries);
    EXPECT_THAT(Extract(), StartsWith("Failed to create directory: "));
    EXPECT_EQ(Tree(destination), before);

    entries.pop_back();
    services::WriteZip(archive, entries);
    EXPECT_EQ(Extract(), "");
    EXPECT_THAT(test::NamesIn(destination), testing::ElementsAre("added", "keep", "link", "models"));
    EXPECT_THAT(test::NamesIn(destination / "models"), testing::ElementsAre("m.onnx", "new", "sub"));
    EXPECT_EQ(test::ReadFile(destination / "models/m.onnx"), "new");
}

/// A kill while a finished unpacking deletes what it replaced leaves that in a hidden folder of the journal's.
TEST_F(ZipArchive, RemovesWhatAKilledExtractionHadSetAsideAndNothingElse) {
    const std::string left = ".sonaro-unpack-00000000000000aa";
    test::WriteFile(destination / left / "0", "the model a killed extraction replaced");
    const fs::path outside = test::WriteFile(test::NewFolder() / "mine", "mine").parent_path();
    std::vector<std::string> kept = {".sonaro-unpack-00000000000000AA", ".sonaro-unpack-00000000000000a",
                                     ".sonaro-unpack-00000000000000aaa", "sonaro-unpack-00000000000000aa"};
    for (const std::string& name : kept)
        fs::create_directory(destination / name);
    kept.push_back(test::WriteFile(destination / ".sonaro-unpack-00000000000000bb", "a file").filename());
    fs::create_directory_symlink(outside, destination / ".sonaro-unpack-00000000000000cc");
    kept.push_back(".sonaro-unpack-00000000000000cc");
    test::WriteFile(destination / "models/m.onnx", "old");

    services::WriteZip(archive, {{"models/m.onnx", "new"}});
    EXPECT_EQ(Extract(), "");
    kept.push_back("models");
    std::ranges::sort(kept);
    EXPECT_THAT(test::NamesIn(destination), testing::ElementsAreArray(kept));
    EXPECT_EQ(test::ReadFile(destination / "models/m.onnx"), "new");
    EXPECT_EQ(test::ReadFile(outside / "mine"), "mine");
}

/// Kills, with SIGKILL, a child that has set the file aside and begun to write its replacement.
void KillWhileReplacing(const fs::path& destination, const fs::path& file) {
    std::array<int, 2> pipe_ends{};
    ASSERT_EQ(pipe(pipe_ends.data()), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        ExtractionJournal journal(destination);
        std::string error;
        if (journal.MakeWayForFile(file, error) && std::ofstream(file, std::ios::binary).write("cu", 2).flush() &&
            write(pipe_ends[1], "x", 1) == 1)
            pause();
        _exit(1);
    }
    close(pipe_ends[1]);
    char ready = 0;
    const bool began = read(pipe_ends[0], &ready, 1) == 1;
    close(pipe_ends[0]);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(began);
    ASSERT_EQ(test::ReadFile(file), "cu");
}

TEST_F(ZipArchive, PutsBackWhatAKilledExtractionHadSetAsideBeforeItGoesOn) {
    const fs::path model = test::WriteFile(destination / "models/m.onnx", "old");
    const auto before = Tree(destination);

    ASSERT_NO_FATAL_FAILURE(KillWhileReplacing(destination, model));
    EXPECT_TRUE(restoreInterruptedExtractions(destination));
    EXPECT_EQ(Tree(destination), before);

    ASSERT_NO_FATAL_FAILURE(KillWhileReplacing(destination, model));
    services::WriteZip(archive, {{"models/m.onnx", "new"}, {"../x", ""}});
    EXPECT_EQ(Extract(), "Rejected unsafe ZIP entry path: ../x");
    EXPECT_EQ(Tree(destination), before);

    ASSERT_NO_FATAL_FAILURE(KillWhileReplacing(destination, model));
    services::WriteZip(archive, {{"models/m.onnx", "new"}});
    EXPECT_EQ(Extract(), "");
    EXPECT_THAT(test::NamesIn(destination), testing::ElementsAre("models"));
    EXPECT_EQ(test::ReadFile(model), "new");
}

TEST_F(ZipArchive, UnpacksNoMoreThanItMayOrThanItDeclares) {
    const std::string zeros(1 << 20, '\0'); // A thousand to one.
    services::WriteZip(archive, {{"a", zeros}, {"b", zeros}});
    EXPECT_EQ(Extract(2 * zeros.size() - 1),
              "ZIP archive is larger unpacked than allowed. Declared bytes: 2097152, allowed bytes: 2097151");
    EXPECT_FALSE(exists(destination));
    EXPECT_EQ(Extract(2 * zeros.size()), "");
    fs::remove_all(destination);

    services::WriteZip(archive, {{"small", "x"}, {"bomb", zeros, 0100644, 1000}});
    EXPECT_EQ(Extract(), "Failed to extract ZIP entry: bomb, reason: It holds more than the 1000 bytes it declares.");
    EXPECT_FALSE(exists(destination));
}

TEST_F(ZipArchive, RefusesAnArchiveWhoseHeadersDisagreeOnASize) {
    const std::string zeros(1 << 20, '\0');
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

    services::WriteZip(archive, {{"streamed", "abc"}});
    test::WriteFile(archive, Streamed(test::ReadFile(archive)));
    EXPECT_EQ(Extract(), "");
    EXPECT_EQ(test::ReadFile(destination / "streamed"), "abc");
}

TEST_F(ZipArchive, NoticesAFullDiskDamageAndEncryption) {
    services::WriteZip(archive, {{"model", test::SeededBytes(500)}});
    {
        const test::FileSizeLimit full_disk(499);
        EXPECT_THAT(Extract(), StartsWith("Failed to write extracted file: "));
    }

    std::string bytes = test::ReadFile(archive);
    bytes[250] ^= 1;
    test::WriteFile(archive, bytes);
    EXPECT_THAT(Extract(), StartsWith("Failed to extract ZIP entry: model, reason: "));

    bytes[bytes.rfind("PK\1\2") + 8] |= 1; // The "encrypted" flag of the directory record.
    test::WriteFile(archive, bytes);
    EXPECT_EQ(Extract(), "Unsupported ZIP entry: model");
}

} // namespace
} // namespace curl_downloader
