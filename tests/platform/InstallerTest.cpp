#include "platform/Installer.h"

#include "platform/Crypto.h"
#include "support/Files.h"
#include "support/TestServices.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <thread>

namespace {

class InstallerLaunch : public testing::Test {
protected:
    std::filesystem::path Signed(const std::string& program) const {
        return test::WriteFile(folder_ / "installer", program + platform::Sign(private_key_, program));
    }

    const std::filesystem::path folder_ = test::NewFolder();
    const std::string private_key_ = platform::RandomBytes(platform::kSigningKeyBytes);
    const std::string public_key_ = platform::ToBase64(platform::PublicKeyOf(private_key_));
};

TEST_F(InstallerLaunch, RunsTheVerifiedBytesWhateverBecomesOfTheFile) {
    const std::string program = "#!/bin/sh\necho changed > installer\necho more >> \"$0\"\ncat \"$0\" > report\n";
    ASSERT_EQ(mkfifo((folder_ / "report").c_str(), 0600), 0);
    ASSERT_TRUE(platform::LaunchInstaller(Signed(program), public_key_));
    EXPECT_EQ(test::ReadFile(folder_ / "report"), program);
}

TEST_F(InstallerLaunch, StartsABinaryAndReportsWhatIsNoProgram) {
    EXPECT_TRUE(platform::LaunchInstaller(Signed(test::ReadFile("/bin/true")), public_key_));
    EXPECT_FALSE(platform::LaunchInstaller(Signed("no program"), public_key_));
}

TEST_F(InstallerLaunch, ChecksAndStartsALargeInstallerWithoutHoldingIt) {
    constexpr std::uint64_t kMostRisenBytes = std::uint64_t{32} << 20;
    std::string program = "#!/bin/sh\necho started > report\nexit\n" + std::string(std::size_t{128} << 20, '#');
    const std::string signature = platform::Sign(private_key_, program);
    const auto genuine = test::WriteFile(folder_ / "installer", program + signature);
    program[program.size() / 2] ^= 1;
    const auto tampered = test::WriteFile(folder_ / "tampered", program + signature);
    program = std::string();
    ASSERT_EQ(mkfifo((folder_ / "report").c_str(), 0600), 0);

    const test::MemoryPeak memory;
    EXPECT_FALSE(platform::IsSignedInstaller(tampered, public_key_));
    EXPECT_FALSE(platform::LaunchInstaller(tampered, public_key_));
    EXPECT_TRUE(platform::IsSignedInstaller(genuine, public_key_));
    ASSERT_TRUE(platform::LaunchInstaller(genuine, public_key_));
    EXPECT_LT(memory.risenBytes(), kMostRisenBytes);
    EXPECT_EQ(test::ReadFile(folder_ / "report"), "started\n");
}

/// Whether a descriptor of this process is open on the file.
bool IsOpenHere(const std::filesystem::path& file) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        std::error_code unreadable;
        if (std::filesystem::read_symlink(entry.path(), unreadable) == file)
            return true;
    }
    return false;
}

/// A file that is cut short while it is checked, as a process of the user's might cut it, fails the check: it never
/// ends the program, as a read of a map past the file's end would.
TEST_F(InstallerLaunch, AnInstallerThatIsCutShortDuringItsCheckFailsIt) {
    const std::string program = "#!/bin/sh\nexit\n" + test::SeededBytes(std::size_t{128} << 20);
    const auto file = Signed(program);
    std::atomic<bool> checked = false;
    std::thread cutting([&] {
        while (!checked && !IsOpenHere(file)) {
        }
        std::filesystem::resize_file(file, program.size() / 2);
    });
    const bool verified = platform::IsSignedInstaller(file, public_key_);
    checked = true;
    cutting.join();
    EXPECT_FALSE(verified);
    EXPECT_EQ(std::filesystem::file_size(file), program.size() / 2);
}

TEST_F(InstallerLaunch, RefusesAnotherKeyAndAMissingFile) {
    const auto file = Signed("#!/bin/sh\n");
    EXPECT_TRUE(platform::IsSignedInstaller(file, public_key_));
    const std::string other_key = platform::ToBase64(platform::PublicKeyOf(test::SeededBytes(32)));
    for (const std::string& key : {other_key, std::string(), std::string("not Base64!"), std::string("AAAA")})
        EXPECT_FALSE(platform::LaunchInstaller(file, key)) << key;
    EXPECT_FALSE(platform::LaunchInstaller(folder_ / "missing", public_key_));
}

} // namespace
