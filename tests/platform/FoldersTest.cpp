#include "platform/Folders.h"

#include "support/PrivateHome.h"

#include <gtest/gtest.h>

namespace {

TEST(Folders, LocalDataNeverDependsOnTheWorkingFolder) {
    struct Case {
        const char* local_app_data;
        const char* data_home;
        const char* expected;
    };
    const test::ScopedEnvironment home("HOME", "/home/ann");
    for (const Case& c : {Case{"/local", "/xdg", "/local"}, Case{"", "/xdg", "/xdg"},
                          Case{"", "", "/home/ann/.local/share"}, Case{"", "relative", "/home/ann/.local/share"}}) {
        const test::ScopedEnvironment local("LOCALAPPDATA", c.local_app_data);
        const test::ScopedEnvironment data("XDG_DATA_HOME", c.data_home);
        EXPECT_EQ(platform::ModelsFolder("Sonaro"), std::string(c.expected) + "/Sonaro/Models");
    }
}

} // namespace
