#include "platform/PackageRecords.h"

#include <gmock/gmock.h>

namespace {

using platform::FileSystemSpelling;
using platform::IsPackageRecordName;
using platform::NameFolding;

/// Whether some local file system takes the two for one name.
bool AreOneName(std::string_view a, std::string_view b) {
    return std::ranges::any_of(platform::kNameFoldings, [&](NameFolding folding) {
        return FileSystemSpelling(a, folding) == FileSystemSpelling(b, folding);
    });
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
        {"ı", "I"},         // a dotless i, in the upper-case tables
        {"a\u200Bb", "ab"}, // a zero-width space, which older kernels ignore
        {"a\u00ADb", "AB"}, // a soft hyphen, likewise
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
    };
    for (const auto& [a, b] : other)
        EXPECT_FALSE(AreOneName(a, b)) << a << " and " << b;
    EXPECT_EQ(FileSystemSpelling("LAT\xE9.", NameFolding::CaseFolding), "lat\xE9");
}

TEST(PackageRecords, KnowsEverySpellingOfTheNamesThatTheProgramMakes) {
    for (const std::string_view name :
         {".model_inﬅall_incomplete", ".model_inﬆall_incomplete", ".model_inﬅall_complete_cpu",
          ".model_inﬆall_complete_dml", ".model_install\u200B_incomplete", ".model_\u0131nstall_incomplete",
          ".MODEL_INSTALL_COMPLETE_\u212Apu", "ﬅem-splitter.zip", "ﬆem-splitter.zip", "ſtem-splitter.zip",
          "STEM-SPLITTER.ZIP.", ".ﬂattening", ".FLATTENING ", ".tmp_0", ".Tmp_\u200D0", ".sonaro-unpac\u212A-0",
          ".\u017Fonaro-unpack-0"})
        EXPECT_TRUE(IsPackageRecordName(name, "stem-splitter")) << name;
    for (const std::string_view name :
         {"ﬅem-splitter.zip.txt", "\u0455tem-splitter.zip", "\uFF53tem-splitter.zip", ".ﬂattening2", "model.onnx",
          "st\u00E9m-splitter.zip", ".model_install_incomplet\u00E9", "stems.onnx", "tmp_0", ". tmp_0"})
        EXPECT_FALSE(IsPackageRecordName(name, "stem-splitter")) << name;
    EXPECT_TRUE(IsPackageRecordName("Straße.zip", "strasse"));
    EXPECT_TRUE(IsPackageRecordName("strasse.zip", "STRAẞE"));
}

} // namespace
