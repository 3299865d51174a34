#include "platform/InstanceRequest.h"

#include "support/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::InstanceRequest;

TEST(InstanceRequest, CarriesALaterStartsByteToTheRunningInstanceUntilItIsTaken) {
    const fs::path file = test::NewFolder() / "request";
    EXPECT_FALSE(InstanceRequest::Send(file, 'o')); // No instance runs.
    {
        InstanceRequest running(file, 'c');
        ASSERT_TRUE(running.Made());
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(running.Take(), 'c');
        ASSERT_TRUE(InstanceRequest::Send(file, 'o'));
        ASSERT_TRUE(InstanceRequest::Send(file, 'o'));
        EXPECT_EQ(test::ReadFile(file), "o");
        EXPECT_EQ(running.Take(), 'o');
        EXPECT_EQ(running.Take(), 'c');
        EXPECT_EQ(test::ReadFile(file), "c");
    }
    EXPECT_FALSE(fs::exists(file));
}

/// The folder is the user's alone, so only she put something else there; a start writes nothing through it.
TEST(InstanceRequest, ALaterStartWritesOnlyIntoAPlainFileOfTheUsers) {
    const fs::path folder = test::NewFolder();
    const fs::path elsewhere = test::WriteFile(folder / "elsewhere", "x");
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    std::vector<Case> cases{
        {"a link", [&](const fs::path& file) { fs::create_symlink(elsewhere, file); }},
        {"a pipe that nobody reads", [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }},
    };
    if (geteuid() == 0) // Only root can give a file to another user here.
        cases.push_back({"another user's file", [](const fs::path& file) {
                             ASSERT_EQ(chown(test::WriteFile(file, "c").c_str(), 65534, 65534), 0);
                         }});
    for (const auto& [what, make] : cases) {
        const fs::path file = test::NewFolder() / "request";
        make(file);
        EXPECT_FALSE(InstanceRequest::Send(file, 'o')) << what;
    }
    EXPECT_EQ(test::ReadFile(elsewhere), "x");
}

/// Only the instance that holds the lock makes the file: one that is there was left by an instance that was killed.
TEST(InstanceRequest, ReplacesWhatAKilledInstanceLeftAtItsName) {
    const fs::path folder = test::NewFolder();
    const fs::path elsewhere = test::WriteFile(folder / "elsewhere", "o");
    for (const bool link : {false, true}) {
        const fs::path file = folder / "request";
        if (link)
            fs::create_symlink(elsewhere, file);
        else
            test::WriteFile(file, "o");
        InstanceRequest running(file, 'c');
        ASSERT_TRUE(running.Made()) << link;
        EXPECT_EQ(running.Take(), 'c') << link;
    }
    EXPECT_EQ(test::ReadFile(elsewhere), "o");
}

} // namespace
