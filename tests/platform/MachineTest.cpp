/*
 * Feeds the readers of memory, graphics adapters and the deployment file with faked inputs: a
 * made-up file system root, environment variables and small JSON texts. What is missing or
 * malformed has to come back as an empty result rather than as an error.
 */
#include "platform/Deployment.h"
#include "platform/GraphicsAdapters.h"
#include "platform/Memory.h"
#include "support/Files.h"
#include "support/PrivateHome.h"

#include <gmock/gmock.h>

namespace {

using namespace platform;

TEST(Memory, IsBoundedByTheTightestControlGroup) {
    const auto root = test::NewFolder();
    EXPECT_FALSE(QueryMemory(root));

    test::WriteFile(root / "proc/meminfo", "MemTotal: 1000 kB\nMemFree: 1 kB\nMemAvailable: 800 kB\n");
    EXPECT_EQ(QueryMemory(root).value().available_bytes, 800 * 1024);

    test::WriteFile(root / "proc/self/cgroup", "0::/outer/inner\n");
    test::WriteFile(root / "sys/fs/cgroup/outer/inner/memory.max", "max\n");
    test::WriteFile(root / "sys/fs/cgroup/outer/memory.max", "5000\n");
    test::WriteFile(root / "sys/fs/cgroup/outer/memory.current", "3000\n");
    test::WriteFile(root / "sys/fs/cgroup/outer/memory.stat", "anon 2000\ninactive_file 1000\n");
    // The limit is found one level up, since the inner group's "max" sets none. Inactive file
    // cache counts as available: 5000 - (3000 - 1000) = 3000.
    EXPECT_EQ(QueryMemory(root).value().total_bytes, 5000);
    EXPECT_EQ(QueryMemory(root).value().available_bytes, 3000);

    const test::ScopedEnvironment override("SONARO_AVAILABLE_RAM_MB", "5000");
    EXPECT_EQ(QueryMemory(root).value().available_bytes, 5000ULL << 20);
}

TEST(GraphicsAdapters, ComeFromTheEnvironmentWithoutTheMalformedEntries) {
    EXPECT_THAT(GraphicsAdapters(), testing::IsEmpty());
    // The last colon parts the name from the size, so "Big: one:8192" keeps its own colon; entries
    // with no colon, no number or no text are dropped.
    const test::ScopedEnvironment list("SONARO_GRAPHICS_ADAPTERS", "Big: one:8192,none,bad:x,,Small:512");
    EXPECT_THAT(GraphicsAdapters(),
                testing::ElementsAre(GraphicsAdapter{"Big: one", 8192}, GraphicsAdapter{"Small", 512}));
}

TEST(Deployment, ReadsWhatIsMissingOrMistypedAsEmpty) {
    EXPECT_EQ(ReadDeployment().api_server, "");
    for (const char* text : {"", "[1]", "{", R"({"apiServer": 5})"})
        EXPECT_EQ(ReadDeployment(test::WriteFile(DeploymentFile(), text)).api_server, "") << text;

    test::WriteFile(DeploymentFile(), R"({"apiServer": "https://api.example", "modelKey": null})");
    EXPECT_EQ(ReadDeployment().api_server, "https://api.example");
}

} // namespace
