#include "models/downloader/ZipArchive.h"

#include "services/ZipWriter.h"
#include "support/Files.h"

#include <gmock/gmock.h>

namespace curl_downloader {
namespace {

using testing::StartsWith;

class ZipArchive : public testing::Test {
protected:
    /// The error; empty on success.
    std::string Extract() const {
        std::string error;
        const bool ok = extractZipArchive(archive, destination, error);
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
        EXPECT_THAT(test::NamesIn(destination), testing::IsEmpty());
    }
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
    services::WriteZip(
        archive,
        {{"../", ""}, {"empty/", ""}, {"a/./ü", "1"}, {"a/../b", "2"}, {"link", "..", kSymbolicLink}, {"link/x", "3"}});
    EXPECT_THAT(Extract(), StartsWith("Failed to create directory: "));
    EXPECT_THAT(test::NamesIn(destination), testing::ElementsAre("a", "b", "empty", "link"));
    EXPECT_EQ(test::ReadFile(destination / "a/ü"), "1");
    EXPECT_FALSE(is_symlink(destination / "link"));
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
