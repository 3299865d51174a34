#include "platform/PackageRecords.h"

#include "support/Files.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>

namespace {

using platform::FileSystemSpelling;
using platform::IsPackageRecordName;

/// Whether the local file systems take the two for one name.
bool AreOneName(std::string_view a, std::string_view b) {
    return FileSystemSpelling(a) == FileSystemSpelling(b);
}

TEST(PackageRecords, SpellsANameAsTheFileSystemsCompareIt) {
    const std::pair<std::string_view, std::string_view> same[] = {
        {"Model.ONNX", "model.onnx"},
        {"model.onnx. .", "model.onnx"},
        {"ﬅem", "stem"},       // U+FB05, a long s and a t
        {"ﬆem", "STEM"},       // U+FB06
        {"ﬂat", "flat"},       // U+FB02
        {"ﬁle", "file"},       // U+FB01
        {"Straße", "STRASSE"}, // full case folding
        {"ẞ", "ss"},           // U+1E9E
        {"ſ", "s"},            // U+017F
        {"\u212A", "k"},       // the Kelvin sign
        {"\u2126", "\u03C9"},  // the Ohm sign, which decomposes to an omega
        {"caf\u00E9", "cafe\u0301"},
        {"CAF\u00C9", "cafe\u0301"},
        {"a\u200Bb", "ab"},                 // a zero-width space, which older kernels ignore
        {"a\u00ADb", "AB"},                 // a soft hyphen, likewise
        {"\u1FB4", "\u03B1\u0301\u0345"},   // alpha with oxia and ypogegrammeni, and its decomposition
        {"a\u0301\u0323", "a\u0323\u0301"}, // canonical order
    };
    for (const auto& [a, b] : same)
        EXPECT_TRUE(AreOneName(a, b)) << a << " and " << b;

    const std::pair<std::string_view, std::string_view> other[] = {
        {"\u0455tem", "stem"},      // a Cyrillic dze
        {"\uFF53tem", "stem"},      // a full-width s, which only compatibility decomposition would take for an s
        {"st\u00E9m", "stem"},      // an accent stays
        {"ﬅem2", "stem"},           // one letter more
        {"a.b", "ab"},              // a dot within stays
        {" stem", "stem"},          // only trailing blanks go
        {"Lat\xE9", "lat\xC3\xA9"}, // not UTF-8: its bytes as they are, ASCII letters lowered
        // Canonically equivalent, but the ypogegrammeni folds to an iota, a letter that no accent moves past, before
        // the kernel orders the marks.
        {"a\u0345\u0301", "a\u0301\u0345"},
        {"\u1FB4", "\u03B1\u0345\u0301"},
    };
    for (const auto& [a, b] : other)
        EXPECT_FALSE(AreOneName(a, b)) << a << " and " << b;
    EXPECT_EQ(FileSystemSpelling("LAT\xE9."), "lat\xE9");
}

TEST(PackageRecords, KnowsEverySpellingOfTheNamesThatTheProgramMakes) {
    for (const std::string_view name :
         {".model_inﬅall_incomplete", ".model_inﬆall_incomplete", ".model_inﬅall_complete_cpu",
          ".model_inﬆall_complete_dml", ".model_install\u200B_incomplete", ".MODEL_INSTALL_COMPLETE_\u212Apu",
          "ﬅem-splitter.zip", "ﬆem-splitter.zip", "ſtem-splitter.zip", "STEM-SPLITTER.ZIP.", ".ﬂattening",
          ".FLATTENING ", ".tmp_0", ".Tmp_\u200D0", ".sonaro-unpac\u212A-0", ".\u017Fonaro-unpack-0"})
        EXPECT_TRUE(IsPackageRecordName(name, "stem-splitter")) << name;
    for (const std::string_view name :
         {"ﬅem-splitter.zip.txt", "\u0455tem-splitter.zip", "\uFF53tem-splitter.zip", ".ﬂattening2", "model.onnx",
          "st\u00E9m-splitter.zip", ".model_install_incomplet\u00E9", ".model_\u0131nstall_incomplete", "stems.onnx",
          "tmp_0", ". tmp_0"})
        EXPECT_FALSE(IsPackageRecordName(name, "stem-splitter")) << name;
    EXPECT_TRUE(IsPackageRecordName("Straße.zip", "strasse"));
    EXPECT_TRUE(IsPackageRecordName("strasse.zip", "STRAẞE"));
}

TEST(PackageRecords, KnowsTheNamesThatTheProgramMakesWhereverALigatureOrASignStandsForLetters) {
    const std::pair<std::string_view, std::string_view> forms[] = {
        {"st", "ﬅ"}, {"st", "ﬆ"}, {"fl", "ﬂ"}, {"fi", "ﬁ"},     {"ff", "ﬀ"},
        {"ss", "ß"}, {"ss", "ẞ"}, {"s", "ſ"},  {"k", "\u212A"},
    };
    std::size_t spellings = 0;
    for (const std::string package :
         {"audio-track-separation", "stem-splitter", "lead-backing-vocals", "noise-remover", "reverb-remover"}) {
        const std::vector<std::string> names = {".model_install_incomplete",
                                                ".model_install_complete_cpu",
                                                ".model_install_complete_dml",
                                                ".sonaro-unpack-0123456789abcdef",
                                                ".tmp_1f",
                                                ".flattening",
                                                package + ".zip"};
        for (const std::string& name : names) {
            for (const auto& [letters, form] : forms) {
                for (std::size_t at = name.find(letters); at != std::string::npos; at = name.find(letters, at + 1)) {
                    const std::string spelling = std::string(name).replace(at, letters.size(), form);
                    EXPECT_TRUE(IsPackageRecordName(spelling, package)) << spelling << " in " << package;
                    ++spellings;
                }
            }
        }
    }
    RecordProperty("Spellings", static_cast<int>(spellings));
}

/// What the file system tools of ext4 give when they are run on a file system image; empty when they cannot be run.
std::string OutputOf(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
        std::array<char, 4096> buffer{};
        for (std::size_t count = 0; (count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
            output.append(buffer.data(), count);
        pclose(pipe); // The checker's status says that it mended something, as it does.
    }
    return output;
}

/// Puts each pair into a folder of its own that ignores case, on an ext4 image, and asks its checker which folders hold
/// one name twice. The checker folds with the same tables as the kernel.
TEST(PackageRecords, FoldsAsTheCheckerOfACaseFoldingExt4Does) {
    const std::filesystem::path folder = test::NewFolder();
    const std::string image = (folder / "casefold.img").string();
    const std::string tools = "PATH=/usr/sbin:/sbin:$PATH ";
    if (std::system((tools + "mkfs.ext4 -q -O casefold -E encoding=utf8 '" + image + "' 8M >/dev/null 2>&1").c_str()) !=
        0)
        GTEST_SKIP() << "No casefold ext4 can be made here.";
    const std::pair<std::string_view, std::string_view> pairs[] = {
        {".model_install_incomplete", ".model_inﬅall_incomplete"},
        {".model_install_incomplete", ".model_inﬆall_incomplete"},
        {".model_install_complete_cpu", ".MODEL_INﬅALL_COMPLETE_CPU"},
        {"stem-splitter.zip", "ﬅem-splitter.zip"},
        {"stem-splitter.zip", "ﬆem-splitter.zip"},
        {"stem-splitter.zip", "ſtem-splitter.zip"},
        {".flattening", ".ﬂattening"},
        {"file", "ﬁle"},
        {"strasse", "Straße"},
        {"strasse", "STRAẞE"},
        {"k", "\u212A"},
        {"cafe\u0301", "caf\u00E9"},
        {".model_install_incomplete", ".model_install\u200B_incomplete"},
        {".model_install_incomplete", ".model_\u0131nstall_incomplete"},
        {"stem-splitter.zip", "\u0455tem-splitter.zip"},
        {"stem-splitter.zip", "\uFF53tem-splitter.zip"},
        {"stem-splitter.zip", "st\u00E9m-splitter.zip"},
        {"cafe", "caf\u00E9"},
        {"a\u0301\u0345", "a\u0345\u0301"},
        {"\u1FB4", "\u03B1\u0345\u0301"},
        {"\u1FB4", "\u03B1\u0301\u0345"},
        {"a\u0301\u0323", "a\u0323\u0301"},
        {"\u1E0D\u0301", "d\u0301\u0323"},
        {"\u1FB3", "\u03B1\u03B9"},
        {"\u1FB3", "\u03B1\u0345"},
    };
    const std::filesystem::path commands = folder / "commands";
    const std::filesystem::path empty = test::WriteFile(folder / "empty", "x");
    {
        std::ofstream script(commands);
        constexpr const char* kCaseFoldAndExtents = "0x40080000";
        for (std::size_t index = 0; index < std::size(pairs); ++index) {
            const std::string pair_folder = "p" + std::to_string(index);
            script << "mkdir " << pair_folder << "\nset_inode_field " << pair_folder << " flags " << kCaseFoldAndExtents
                   << "\n";
            for (const std::string_view name : {pairs[index].first, pairs[index].second})
                script << "write " << empty.string() << ' ' << pair_folder << '/' << name << "\n";
        }
    }
    OutputOf(tools + "debugfs -w -f '" + commands.string() + "' '" + image + "'");
    const std::string report = OutputOf(tools + "e2fsck -fDy '" + image + "'");

    std::set<std::size_t> twice;
    const std::regex duplicate("in /p([0-9]+) \\(");
    for (std::sregex_iterator found(report.begin(), report.end(), duplicate), end; found != end; ++found)
        twice.insert(std::stoul((*found)[1]));
    ASSERT_FALSE(twice.empty()) << report;
    for (std::size_t index = 0; index < std::size(pairs); ++index) {
        const auto& [a, b] = pairs[index];
        EXPECT_EQ(FileSystemSpelling(a) == FileSystemSpelling(b), twice.contains(index)) << a << " and " << b;
    }
}

} // namespace
