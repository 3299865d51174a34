/*
 * Starts small shell scripts as child or detached processes and judges them from outside: by the
 * files they write, by the reaping of the child and by a named pipe.
 */
#include "platform/Process.h"

#include "support/Files.h"
#include "support/TimeBounds.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace platform {
namespace {

fs::path Script(const std::string& body) {
    const fs::path path = test::WriteFile(test::NewFolder() / "a script", "#!/bin/sh\n" + body + '\n');
    fs::permissions(path, fs::perms::owner_all);
    return path;
}

TEST(ChildProcess, GetsItsArgumentsUnchangedItsOwnFolderAndNoneOfOurFiles) {
    const int ours = open("/dev/null", O_RDONLY);
    // printf repeats its format for each argument, so an empty one shows as []. The relative name
    // out lands beside the script if that folder is the working one, and $1 is the number of our
    // descriptor, opened without O_CLOEXEC.
    const fs::path script = Script(R"(printf '[%s]' "$@" > out; test -e /dev/fd/$1 && echo inherited >> out)");
    const auto child = ChildProcess::Start(script, {std::to_string(ours), "", "a \"b\" $HOME; \\"});
    ASSERT_TRUE(child && child->WaitForExit(test::Widened(20s)));
    EXPECT_EQ(test::ReadFile(script.parent_path() / "out"), '[' + std::to_string(ours) + "][][a \"b\" $HOME; \\]");
    close(ours);
}

TEST(ChildProcess, IsKilledAndReapedWithItsOwner) {
    // exec turns the shell itself into the sleeper, so the kill leaves no grandchild.
    auto child = ChildProcess::Start(Script("exec sleep 600"), {});
    ASSERT_TRUE(child);
    EXPECT_FALSE(child->WaitForExit(5ms));
    child.reset();
    // -1 means that no child is left; a running one would give 0, an unreaped one its id.
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST(ChildProcess, DoesNotStartFromAFileThatIsNoProgram) {
    const fs::path text = test::WriteFile(test::NewFolder() / "text", "words");
    fs::permissions(text, fs::perms::owner_all);
    EXPECT_FALSE(ChildProcess::Start(text, {}));
    EXPECT_FALSE(StartDetached(text));
}

TEST(DetachedProgram, RunsInASessionOfItsOwn) {
    const fs::path script = Script("cut -d' ' -f6 /proc/$$/stat > session");
    const fs::path pipe = script.parent_path() / "session";
    // Made before the start: opening it to read then waits for the script's write, with no
    // polling.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_TRUE(StartDetached(script));
    pid_t session = 0;
    ASSERT_TRUE(std::ifstream(pipe) >> session);
    EXPECT_NE(session, getsid(0));
}

} // namespace
} // namespace platform
