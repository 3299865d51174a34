/*
 * Checks how completeRunOptions fills in what a caller left unset, from the mode and a machine
 * profile. summary flattens the result into one line, so that a table row holds the whole expected
 * outcome. The first table passes empty options; the second passes options partly set, with one
 * fixed cpu profile.
 */
#include "support/Qt.h"
#include "tasks/ModelType.h"
#include "tasks/SdkRunOptions.h"

#include <gmock/gmock.h>

namespace {

using namespace ModelType;

/// Device, threads, streams, chunk size, worker threads, overlap and mix mode.
QString summary(const SdkRunOptions& options) {
    // The first arg call fills %1 to %3 in one pass and each later call fills the lowest marker
    // left, so the calls must follow the order of the markers. An empty mix mode leaves a space at
    // the end, which trimmed removes.
    return QString("%1 %2 %3 %4 %5 %6 %7")
        .arg(options.device, QString::number(options.num_threads), options.num_streams)
        .arg(options.chunk_size)
        .arg(options.worker_threads)
        .arg(options.num_overlap)
        .arg(options.sw6_mix_mode)
        .trimmed();
}

TEST(RunOptions, SuitTheModeAndTheMachine) {
    // Both numbers of a cpu profile can limit the result: 32 with 24 gives 12 threads and 6
    // streams, 32 with 64 gives 16 and 8. A second number of 0 does not limit the threads to none:
    // 16 with 0 still gives 16.
    const std::tuple<int, MachineProfile, const char*> cases[]{
        {RuvidRemover, {"cpu", 1, 4}, "cpu 1 2 352800 2 -1"},
        {RuvidRemover, {"cpu", 8, 64}, "cpu 8 4 352800 2 -1"},
        {RuvidRemover, {"cpu", 16, 16}, "cpu 8 4 352800 2 -1"},
        {RuvidRemover, {"cpu", 12, 64}, "cpu 12 4 352800 3 -1"},
        {RuvidRemover, {"cpu", 32, 24}, "cpu 12 6 352800 3 -1"},
        {RuvidRemover, {"cpu", 16, 0}, "cpu 16 5 352800 4 -1"},
        {RuvidRemover, {"cpu", 32, 64}, "cpu 16 8 352800 4 -1"},
        {RuvidRemover, {"dml", 32, 64}, "dml 0 AUTO -1 2 1"},
        {BassRemover, {"cpu", 8, 8}, "cpu 0 AUTO 588800 0 -1 stems_and_mix4"},
        {StemSplitter, {"dml", 8, 8}, "dml 0 AUTO -1 0 1 stems_and_mix4"},
        {LeadBackSplitter, {"cpu", 2, 8}, "cpu 0 AUTO 352800 1 -1"},
        {LeadBackSplitter, {"dml", 16, 8}, "dml 0 AUTO -1 2 1"},
        {NoiseRemover, {"dml", 8, 8}, "cpu 0 AUTO -1 -1 -1"},
        {EchoReverbRemover, {"cpu", 8, 8}, "cpu 0 AUTO 352800 2 -1"},
        {EchoReverbRemover, {"dml", 4, 8}, "dml 0 AUTO -1 1 -1"},
    };
    for (const auto& [mode, machine, expected] : cases)
        EXPECT_EQ(summary(completeRunOptions(mode, {}, machine)), expected) << "mode " << mode;
}

TEST(RunOptions, KeepWhatTheCallerHasSet) {
    // A worker_threads of 0 counts as set and stays, while streams of " auto " or a lone space
    // count as unset. RuvidRemover drops the caller's mix mode, StemSplitter keeps it.
    const std::tuple<int, SdkRunOptions, const char*> cases[]{
        {RuvidRemover, {.num_threads = 6, .num_streams = "3", .chunk_size = 9, .worker_threads = 0}, "cpu 6 3 9 0 -1"},
        {RuvidRemover, {.num_streams = " auto ", .sw6_mix_mode = "stems_only"}, "cpu 8 4 352800 2 -1"},
        {StemSplitter, {.device = "DML", .num_overlap = 4, .sw6_mix_mode = "own"}, "DML 0 AUTO -1 0 4 own"},
        {NoiseRemover, {.device = "dml", .num_streams = " "}, "dml 0 AUTO -1 -1 -1"},
    };
    for (const auto& [mode, options, expected] : cases)
        EXPECT_EQ(summary(completeRunOptions(mode, options, {"cpu", 8, 8})), expected);
}

} // namespace
