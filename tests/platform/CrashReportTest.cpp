#include "platform/CrashReport.h"

#include "support/Files.h"
#include "support/SmallDisk.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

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

/// Raises the signal `depth` calls down, through a pointer that keeps the calls from being made a loop.
int RaiseBelow(int depth);
int (*volatile raise_below)(int) = RaiseBelow;

int RaiseBelow(int depth) {
    return depth == 0 ? raise(SIGSEGV) : raise_below(depth - 1) + 1;
}

/// What a child that crashes in the folder, `depth` calls down, reports on stderr; one that enters it and `removes` it
/// first crashes in a working folder that is gone.
std::string CrashIn(const fs::path& folder, bool removes = false, int depth = 0) {
    int report[2] = {-1, -1};
    EXPECT_EQ(pipe2(report, O_CLOEXEC), 0);
    const pid_t child = fork();
    if (child == 0) {
        if (dup2(report[1], STDERR_FILENO) < 0 || chdir(folder.c_str()) != 0 || (removes && rmdir(folder.c_str()) != 0))
            _exit(1);
        platform::InstallCrashHandler();
        RaiseBelow(depth);
        _exit(2);
    }
    close(report[1]);
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    std::string text(4096, '\0');
    const ssize_t size = read(report[0], text.data(), text.size());
    close(report[0]);
    text.resize(static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
    return text;
}

constexpr std::string_view kCrashed = "I'm so sorry, but the program crashed.\r\n";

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

    const std::string report = CrashIn(shared);
    std::vector<std::string> dumps;
    for (const std::string& name : test::NamesIn(shared)) {
        if (fs::file_size(shared / name) > 0)
            dumps.push_back(name);
    }
    ASSERT_EQ(dumps.size(), 1u) << testing::PrintToString(test::NamesIn(shared));
    EXPECT_THAT(dumps[0], testing::MatchesRegex("[0-9]{8}_[0-9]{6}_2\\.dmp"));
    EXPECT_EQ(report, std::string(kCrashed) + "dump file : " + (fs::canonical(shared) / dumps[0]).string() + "\n");
    EXPECT_THAT(test::ReadFile(shared / dumps[0]), testing::HasSubstr("SIGSEGV"));
    struct stat dump {};
    ASSERT_EQ(stat((shared / dumps[0]).c_str(), &dump), 0);
    EXPECT_EQ(dump.st_uid, geteuid());
    EXPECT_EQ(dump.st_mode & 0777, 0600u);
}

/// However deep the stack, the dump holds where the crash was and what of the program was running: the frames of both
/// ends, and a line for those left out between.
TEST(CrashReport, ADumpHoldsBothEndsOfTheStackHoweverDeepItIs) {
    for (const int depth : {0, 300, 5000}) {
        const fs::path folder = test::NewFolder("deep");
        CrashIn(folder, false, depth);
        const std::vector<std::string> dumps = test::NamesIn(folder);
        ASSERT_EQ(dumps.size(), 1u) << depth;
        const std::string dump = test::ReadFile(folder / dumps[0]);
        EXPECT_THAT(dump, testing::StartsWith("signal SIGSEGV\n")) << depth;
        EXPECT_THAT(dump, testing::ContainsRegex("\\((raise|gsignal)\\+")) << depth;
        EXPECT_THAT(dump, testing::HasSubstr("(__libc_start_main+")) << depth;
        EXPECT_THAT(dump, testing::EndsWith("\n(end of the backtrace)\n")) << depth;
        const auto lines = std::count(dump.begin(), dump.end(), '\n');
        if (depth > 256) {
            EXPECT_THAT(dump, testing::ContainsRegex("\n\\([0-9]+ frames left out\\)\n")) << depth;
            EXPECT_EQ(lines, 1 + 128 + 1 + 128 + 1) << depth;
        } else {
            EXPECT_THAT(dump, testing::Not(testing::HasSubstr("left out"))) << depth;
        }
    }
}

/// Where every name that a dump may take is taken, or the working folder is gone, the report says that there is no
/// dump, and why, and names no file.
TEST(CrashReport, WithoutADumpTheReportSaysThatThereIsNoneAndWhy) {
    const fs::path shared = test::NewFolder("shared");
    const std::time_t now = std::time(nullptr);
    for (int second = -1; second < kTakenSeconds; ++second) {
        for (int number = 1; number <= 99; ++number) {
            const std::string mark = number > 1 ? "_" + std::to_string(number) : "";
            test::WriteFile(shared / (StampOf(now + second) + mark + ".dmp"), "");
        }
    }
    const std::string noDump = std::string(kCrashed) + "no dump file could be written in ";
    EXPECT_EQ(CrashIn(shared), noDump + fs::canonical(shared).string() + ": its names of this second are taken\n");
    for (const std::string& name : test::NamesIn(shared))
        EXPECT_EQ(fs::file_size(shared / name), 0u) << name;

    EXPECT_EQ(CrashIn(test::NewFolder("gone"), true), noDump + ".: No such file or directory\n");
}

/// A disk that is full, or a limit on the size of a file, lets the dump's file be made but not written: the report
/// says that there is no dump, and no file, empty or cut, is left behind.
TEST(CrashReport, ADumpThatCannotBeWrittenLeavesNoFile) {
    const std::string noDump = std::string(kCrashed) + "no dump file could be written in ";
    struct Case {
        const char* name;
        std::uint64_t most_file_bytes;
        const char* reason;
    };
    for (const auto& [name, most_file_bytes, reason] : {Case{"no byte may be written", 0, "File too large"},
                                                        Case{"the first line is cut", 10, "No space left on device"},
                                                        Case{"the backtrace is cut", 200, "File too large"}}) {
        const fs::path limited = test::NewFolder("limited");
        {
            const test::FileSizeLimit limit(most_file_bytes);
            EXPECT_EQ(CrashIn(limited), noDump + fs::canonical(limited).string() + ": " + reason + "\n") << name;
        }
        EXPECT_THAT(test::NamesIn(limited), testing::IsEmpty()) << name;
    }

    SMALL_DISK_OR_SKIP(disk);
    disk.fill();
    EXPECT_EQ(CrashIn(disk.root()), noDump + disk.root().string() + ": No space left on device\n");
    EXPECT_THAT(test::NamesIn(disk.root()), testing::ElementsAre("filling"));
}

} // namespace
