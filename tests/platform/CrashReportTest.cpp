#include "platform/CrashReport.h"

#include "support/Files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr int kTakenSeconds = 10;

/// The dump's own name for a moment, "<local date>_<local time>".
std::string StampOf(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &local);
    return stamp;
}

/// Another user who may write the working folder made files of the coming seconds' names, to read what goes into
/// them: the dump takes a name of the same form that is free, and hers stay empty.
TEST(CrashReport, ADumpTakesAFreeNameAndNeverAFileThatIsThere) {
    const fs::path shared = test::NewFolder("shared");
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    const std::time_t now = std::time(nullptr);
    for (int second = -1; second < kTakenSeconds; ++second) {
        const fs::path taken = test::WriteFile(shared / (StampOf(now + second) + ".dmp"), "");
        fs::permissions(taken, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                   fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
        if (chown(taken.c_str(), kNobody, kNobody) != 0)
            GTEST_SKIP() << "only root can make files of another user";
    }

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (chdir(shared.c_str()) != 0)
            _exit(1);
        platform::InstallCrashHandler();
        raise(SIGSEGV);
        _exit(2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);

    std::vector<std::string> dumps;
    for (const std::string& name : test::NamesIn(shared)) {
        if (fs::file_size(shared / name) > 0)
            dumps.push_back(name);
    }
    ASSERT_EQ(dumps.size(), 1u) << testing::PrintToString(test::NamesIn(shared));
    EXPECT_THAT(dumps[0], testing::MatchesRegex("[0-9]{8}_[0-9]{6}_2\\.dmp"));
    EXPECT_THAT(test::ReadFile(shared / dumps[0]), testing::HasSubstr("SIGSEGV"));
    struct stat dump {};
    ASSERT_EQ(stat((shared / dumps[0]).c_str(), &dump), 0);
    EXPECT_EQ(dump.st_uid, geteuid());
    EXPECT_EQ(dump.st_mode & 0777, 0600u);
}

} // namespace
