/*
 * Checks the UTF-8 test at the limits of the encoding, then the walk that collects files whose
 * path below the folder holds bytes that are no UTF-8.
 */
#include "platform/NonTextNames.h"

#include "support/Files.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;

namespace {

TEST(NonTextNames, OnlyWellFormedUtf8IsText) {
    for (const char* text : {"", "plain.wav", "Größe", "歌", "\xF0\x9F\x8E\xB5", "\xF4\x8F\xBF\xBF"})
        EXPECT_TRUE(platform::IsUtf8(text)) << text;
    // In turn: Latin-1, an impossible byte, two overlong slashes, a surrogate, a value past
    // U+10FFFF, two sequences cut short and a lone continuation byte.
    for (const char* bytes : {"Lat\xE9", "\xFF", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC3",
                              "\xE6\xAD", "\x80"})
        EXPECT_FALSE(platform::IsUtf8(bytes)) << bytes;
}

TEST(NonTextNames, FindsTheFilesThatAWalkByTextMisses) {
    const fs::path folder = test::NewFolder();
    test::WriteFile(folder / "fine.wav", "");
    test::WriteFile(folder / "Lat\xE9.wav", "");
    test::WriteFile(folder / "disc \xFF" / "fine.wav", "");
    test::WriteFile(folder / ".hidden" / "\xFF.wav", "");
    test::WriteFile(folder / ".\xFF.wav", "");
    // A walk that followed this link would meet the same files again below it.
    fs::create_directory_symlink(folder, folder / "cycle \xFF");

    std::vector<fs::path> found = platform::FilesWithNonTextNames(folder, [] { return false; });
    std::ranges::sort(found);
    EXPECT_THAT(found, testing::ElementsAre(folder / "Lat\xE9.wav", folder / "disc \xFF" / "fine.wav"));
    EXPECT_THAT(platform::FilesWithNonTextNames(folder, [] { return true; }), testing::IsEmpty());
}

} // namespace
