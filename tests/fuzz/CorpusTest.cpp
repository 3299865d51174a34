#include "fuzz/Targets.h"
#include "platform/Folders.h"
#include "support/Files.h"

#include <gtest/gtest.h>

namespace {

TEST(FuzzCorpus, EveryKeptInputIsHandledSoundly) {
    using namespace fuzz;
    for (const auto& [name, target] : {std::pair{"ContentRange", &ContentRange},
                                       {"ModelContainer", &ModelContainer},
                                       {"PipeLines", &PipeLines},
                                       {"RemoteConfig", &RemoteConfig},
                                       {"ReplyHead", &ReplyHead},
                                       {"RequestHead", &RequestHead},
                                       {"ResumeState", &ResumeState},
                                       {"SongJournal", &SongJournal},
                                       {"WholeWav", &WholeWav},
                                       {"ZipEntries", &ZipEntries}}) {
        const auto folder = platform::ExecutableFolder() / "../fuzz-corpus" / name;
        const auto inputs = test::NamesIn(folder);
        EXPECT_FALSE(inputs.empty()) << folder;
        for (const std::string& input : inputs)
            EXPECT_NO_THROW(target(test::ReadFile(folder / input))) << name << '/' << input;
    }
}

} // namespace
