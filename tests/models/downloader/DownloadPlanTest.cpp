/*
 * Checks the parts of a download that need no server: how a plan splits a file, how ids, paths and
 * sizes are spelled, and how the state file is written and read. Plans are built from options plus
 * a probe result, and the state file must give back an equal plan, because a later run resumes
 * from it.
 */
#include "models/downloader/DownloadFiles.h"
#include "models/downloader/DownloadOptions.h"
#include "models/downloader/PlanMessages.h"
#include "models/downloader/RemoteProbe.h"
#include "models/downloader/StateFile.h"
#include "support/Files.h"

#include <gmock/gmock.h>

namespace curl_downloader {
namespace {

TEST(DownloadPlan, CutsTheFileIntoEqualShares) {
    struct Case {
        unsigned threads;
        std::int64_t bytes;
        std::size_t segments;
    };
    // Zero threads still give one segment, and 16 MiB is the least size worth a split: one byte
    // more makes two. 100000003 bytes fill 5.96 such shares, so eight threads get six segments,
    // while nine threads on a large file stop at eight.
    for (const Case c : {Case{0, 1, 1}, Case{4, 16 << 20, 1}, Case{4, (16 << 20) + 1, 2}, Case{4, 100'000'003, 4},
                         Case{8, 100'000'003, 6}, Case{9, 5'000'000'007, 8}}) {
        const DownloadPlan plan = CreatePlan(BuildDownloadOptions("u", "o", true, c.threads),
                                             {.total_bytes = c.bytes, .supports_range_requests = true});
        ASSERT_EQ(plan.segments.size(), c.segments) << c.bytes;
        std::int64_t next = 0;
        for (const DownloadSegment& segment : plan.segments) {
            EXPECT_EQ(segment.begin, next);
            // The remainder goes to the first segments, one byte each: 100000003 over four gives
            // three of 25000001 and one of 25000000.
            EXPECT_THAT(plan.segments.front().Length() - segment.Length(), testing::AnyOf(0, 1));
            // The end is inclusive, as in an HTTP range.
            next = segment.end + 1;
        }
        EXPECT_EQ(next, c.bytes);
    }
}

TEST(DownloadOptions, OfTheManagerGiveUpOnARequestThatMovesNothingForAMinute) {
    const DownloadOptions options = BuildDownloadOptions("u", "o", true);
    EXPECT_EQ(options.low_speed_limit, 1);
    EXPECT_EQ(options.low_speed_time_seconds, 60);
}

TEST(DownloadPlan, NamesAndSizesAreWrittenTheAgreedWay) {
    EXPECT_EQ(fnv1a64Hex("foobar"), "85944171f73967e8");
    EXPECT_EQ(makeTaskId("u", "m\\x.zip"), fnv1a64Hex("u|m/x.zip"));
    // Without a root of its own, the temporary folder sits beside the output; with one, as in the
    // next check, the id is the folder's name.
    EXPECT_EQ(segmentPartPath(resolveTempRoot({}, "/m/x.zip", "1f"), 12), "/m/.tmp_1f/segment_12.part");
    EXPECT_EQ(resolveTempRoot("/t", "/m/x.zip", "1f"), "/t/1f");
    EXPECT_EQ(FormatByteCount(-1), "unknown");
    EXPECT_EQ(FormatByteCount(1023), "1023B");
    EXPECT_EQ(FormatByteCount(1536), "1536B (1.50 KB)");
    // TB is the largest unit, so 2^50 bytes read as 1024 TB.
    EXPECT_EQ(FormatByteCount(1LL << 50), "1125899906842624B (1024.00 TB)");
}

TEST(StateFile, HoldsAPlanInItsLineFormat) {
    // The second segment's end of -1 stands for a length not yet known.
    const DownloadPlan plan{
        "1f", "u", "/ü x/o", "/t", R"(W/"a\b")", "", 20, true, {{0, 0, 9, 4, "/t/0"}, {1, 10, -1, 0, "/t/1"}}};
    const auto file = test::NewFolder() / "new/task.state";
    std::string error;
    ASSERT_TRUE(WriteStateFile(file, plan, error));
    EXPECT_EQ(test::ReadFile(file), R"(version 1
task_id "1f"
url "u"
output_path "/ü x/o"
temp_root "/t"
etag "W/\"a\\b\""
last_modified ""
total_bytes 20
supports_range_requests 1
segment 0 0 9 4 "/t/0"
segment 1 10 -1 0 "/t/1"
)");
    {
        // The failed write must leave the earlier file intact, since the read below still expects
        // the first plan.
        const test::FileSizeLimit full_disk(10);
        EXPECT_FALSE(WriteStateFile(file, {}, error));
    }
    DownloadPlan read;
    EXPECT_EQ(ReadStateFile(file, read, error), StateFileReadStatus::Loaded);
    EXPECT_EQ(read, plan);
}

TEST(StateFile, ToleratesSloppyLinesButNotWrongOnes) {
    const std::string required = "task_id a\nurl b\noutput_path c\ntemp_root d\n";
    const auto file = test::NewFolder() / "task.state";
    // An empty error means that the text loads. Blank lines, unknown keys, short segments and an
    // unclosed quote are passed over, and the version may come last; a flag other than a number is
    // refused.
    const std::pair<std::string, std::string> cases[] = {
        {required + "version 1\n\n  \nfuture 3\ntotal_bytes\ntotal_bytes 12x\nsegment 0 1 2\netag \"open", ""},
        {required, "State file version is incompatible."},
        {required + "version 2", "State file version is incompatible."},
        {"version 1\nurl b", "State file is missing required fields."},
        {required + "version 1\nsupports_range_requests true", "State file format is invalid: " + file.string()},
    };
    for (const auto& [text, expected_error] : cases) {
        DownloadPlan plan;
        std::string error;
        EXPECT_EQ(ReadStateFile(test::WriteFile(file, text), plan, error),
                  expected_error.empty() ? StateFileReadStatus::Loaded : StateFileReadStatus::Failed);
        EXPECT_EQ(error, expected_error);
    }
}

} // namespace
} // namespace curl_downloader
