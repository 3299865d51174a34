/*
 * Pins down the decisions made before and around a DML run: how much of a song fits in memory, how
 * long the chunks are and where they start, which provider a session ends up with, and which
 * runtime errors are blamed on the model file. The memory and adapter figures come from
 * environment variables that each test sets for the length of a scope, so the results don't depend
 * on the machine.
 */
#include "support/AudioFiles.h"
#include "support/Files.h"
#include "support/PrivateHome.h"
#include "worker/SplitError.h"
#include "worker/WorkerProcess.h"
#include "worker_dml/ChunkSchedule.h"
#include "worker_dml/DmlMemoryPlan.h"
#include "worker_dml/DmlOrtSession.h"
#include "worker_dml/DmlWorker.h"

#include <gmock/gmock.h>
#include <onnxruntime_c_api.h>

namespace zqm::dml {
namespace {

// The limits fit a share of 55% of the available memory. The whole song needs 30 x 400 + 2048 =
// 14048 MiB; 25542 gives 14048.1 and 25541 just too little. A core of 180 s with 10 s of context
// on each side needs 8048 MiB, which 14633 still covers. The shortest, 30 s, needs 3548, so 6450
// leaves nothing that fits.
TEST(MemoryPlan, TakesTheLongestCoreThatFitsWithBothContexts) {
    // A rate of 1000 Hz in mono keeps a 400 s file small; the plan depends on its duration.
    const SplitterParams params{
        .input_audio = test::WriteAudio(test::NewFolder() / "song.wav", std::vector<float>(400 * 1000), {1000, 1})};
    const auto plan = [&](const char* available_mb) {
        const test::ScopedEnvironment memory("SONARO_AVAILABLE_RAM_MB", available_mb);
        return PlanDmlMemory("stem-splitter", {.mib_per_second = 30, .fixed_mib = 2048}, params);
    };

    EXPECT_EQ(plan("25542").pipeline, DmlMemoryPlan::Pipeline::full_song);
    for (const auto& [available_mb, core, count] :
         {std::tuple{"25541", 180, 3}, {"14633", 180, 3}, {"14632", 120, 4}, {"6451", 30, 16}}) {
        EXPECT_EQ(plan(available_mb).segment_core_seconds, core) << available_mb;
        EXPECT_EQ(plan(available_mb).segment_count, count) << available_mb;
    }
    EXPECT_THROW(plan("6450"), SplitError);
}

TEST(MemoryPlan, RefusesAWholeSongOnlyWhenItExceedsItsShareOfTheMemory) {
    const SplitterParams params{
        .input_audio = test::WriteAudio(test::NewFolder() / "song.wav", std::vector<float>(400 * 1000), {1000, 1})};
    const auto require = [&](const char* available_mb) {
        const test::ScopedEnvironment memory("SONARO_AVAILABLE_RAM_MB", available_mb);
        RequireWholeSongFits({.mib_per_second = 3, .fixed_mib = 100}, params);
    };

    // 3 x 400 + 100 = 1300 MiB, and 55% of 2364 is 1300.2, while 2363 gives 1299.65.
    EXPECT_NO_THROW(require("2364"));
    EXPECT_THAT([&] { require("2363"); },
                testing::ThrowsMessage<SplitError>(testing::StartsWith(
                    "The recording is too long for the available memory: its 400 s need about 1300 MiB, and only ")));
    // A recording that can't be read is not refused here, however much memory a second would take.
    EXPECT_NO_THROW(RequireWholeSongFits({.mib_per_second = 1e9}, {.input_audio = "missing.wav"}));
}

TEST(ChunkSize, FollowsTheBestAdaptersMemoryUnlessTheCallerChose) {
    // The adapter with the most memory decides, wherever it stands in the list. The steps are at
    // 6144, 10240 and 15360, each inclusive, and an empty list gets the smallest chunks. Both -1
    // and 0 mean that the caller made no choice.
    const std::tuple<const char*, int, int> cases[] = {{"", 262144, 176400},
                                                       {"a:6143", 262144, 176400},
                                                       {"a:512,b:6144,c:128", 307200, 264600},
                                                       {"a:10240", 409600, 352800},
                                                       {"a:15360", 588800, 485100}};
    for (const auto& [adapters, stems, vocals] : cases) {
        const test::ScopedEnvironment environment("SONARO_GRAPHICS_ADAPTERS", adapters);
        EXPECT_EQ(SelectAdaptiveChunkSize(ModelKind::stem_splitter, -1), stems) << adapters;
        EXPECT_EQ(SelectAdaptiveChunkSize(ModelKind::lead_backing_vocals, 0), vocals) << adapters;
        EXPECT_EQ(SelectAdaptiveChunkSize(ModelKind::stem_splitter, 5), 5);
    }
}

TEST(ChunkSchedule, StepsByOneFrameWhenTheOverlapExceedsTheChunk) {
    // 3 / 8 rounds down to 0, and a step of 0 would never advance. With a step of 1 the chunks
    // start at 0 to 4, and the last has one frame left. A tenth of 3 frames is too short for a
    // fade, so the weights are flat.
    const ChunkSchedule schedule(5, 3, 8, ChunkSchedule::Tail::padded);
    EXPECT_EQ(schedule.Count(), 5);
    EXPECT_EQ(schedule.At(4).length, 1);
    EXPECT_EQ(schedule.Weights(2), std::vector<float>(3, 1.0f));
}

TEST(DmlOrtSession, FallsBackToTheCpuWhereThereIsNoDirectMl) {
    // The device asks for DirectML, yet the session must still open and name the provider it
    // really uses.
    const DmlOrtSession session({.log_id = "test"},
                                {.model_xml_path = test::TestModel("unit_vocals"), .device = "DML"});
    EXPECT_EQ(session.Provider(), "CPUExecutionProvider");
}

TEST(DmlOrtSession, BlamesTheModelFileOnlyForWhatAnotherCopyMayMend) {
    for (const OrtErrorCode code : {ORT_NO_SUCHFILE, ORT_NO_MODEL, ORT_INVALID_PROTOBUF})
        EXPECT_TRUE(IsModelFileFault(code)) << code;
    // ORT_INVALID_GRAPH belongs here although it concerns the model: only a missing or unreadable
    // file counts as a fault of the file.
    for (const OrtErrorCode code : {ORT_OK, ORT_FAIL, ORT_INVALID_ARGUMENT, ORT_ENGINE_ERROR, ORT_RUNTIME_EXCEPTION,
                                    ORT_MODEL_LOADED, ORT_NOT_IMPLEMENTED, ORT_INVALID_GRAPH, ORT_EP_FAIL})
        EXPECT_FALSE(IsModelFileFault(code)) << code;
}

} // namespace
} // namespace zqm::dml
