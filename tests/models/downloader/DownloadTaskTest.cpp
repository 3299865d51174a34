/*
 * Runs single download tasks against scripted server faults, and checks the final message, the
 * files left behind and the ranges that the next run asks for. Most tests follow one path: script
 * a fault, expect a failure, clear the fault, and expect a retry that completes the file. Options
 * cuts the file into four segments, Run waits for the end and joins the task, and the Expect
 * helpers compare the results. What a failed run leaves in its temporary folder is the input of
 * the retry, so the order of these steps matters; StartAfresh breaks that link between cases.
 */
#include "models/downloader/DownloadTask.h"

#include "models/downloader/DownloadFixture.h"
#include "models/downloader/StateFile.h"
#include "platform/Folders.h"
#include "platform/Handle.h"
#include "platform/Process.h"
#include "services/ZipWriter.h"
#include "support/PrivateHome.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <array>
#include <mutex>
#include <stop_token>
#include <thread>

namespace curl_downloader {
namespace {

namespace fs = std::filesystem;
using enum DownloadTaskState;
using services::Fault;
using services::Fields;
using services::Reply;
using services::Request;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::StartsWith;

bool IsHead(const Request& request) {
    return request.method == "HEAD";
}

bool IsGet(const Request& request) {
    return request.method == "GET";
}

// Matching the end alone also catches a resumed request: both bytes=200000-299999 and
// bytes=201234-299999 belong to the third segment.
bool IsThirdSegment(const Request& request) {
    return request.Header("range").ends_with("-299999");
}

class Download : public DownloadFixture {
protected:
    /// Four segments of 100000 bytes.
    DownloadOptions Options() {
        DownloadOptions options = BuildDownloadOptions(url, output.string(), true, 4);
        // The default least share is far above kSize, so without this the file would be fetched as
        // one segment.
        options.min_split_size = 1;
        options.event_callback = Recorder();
        return options;
    }

    /// A run that does not end in time fails the test, and is then canceled.
    DownloadEvent Run(const DownloadOptions& options) {
        DownloadTask task(options);
        EXPECT_TRUE(task.Start());
        const DownloadEvent event = FinalEvent();
        // Cancel comes before Join, so that a run still stuck after the wait cannot block the test
        // forever. The event was taken earlier, and the snapshot is read once the threads are
        // done.
        task.Cancel();
        task.Join();
        last = task.Snapshot();
        return event;
    }

    DownloadEvent Run() { return Run(Options()); }

    void ExpectCompletion() {
        const DownloadEvent event = Run();
        EXPECT_EQ(event.state, Completed) << event.message;
        ExpectOnlyTheWholeFile();
    }

    void ExpectFailure(const std::string& text) {
        const DownloadEvent event = Run();
        EXPECT_EQ(event.state, Failed);
        EXPECT_THAT(event.message, HasSubstr(text));
    }

    /// Leaves 30000 bytes in each part, and a server that behaves.
    void FailMidway() {
        server.Script("/file", {.cut_after_bytes = 30'000});
        // All four segments are cut, yet the run has to name segment 0, so the message may not
        // depend on which thread fails first.
        ExpectFailure("Segment 0 download failed: ");
        server.ClearFaults();
    }

    void StartAfresh() {
        server.ClearFaults();
        // The temporary folder is derived from the output path, so a new folder leaves the next
        // run no parts or state to resume. The url and the contents of remote stay as they are.
        output = test::NewFolder() / output.filename();
        TakeLog();
    }

    // Collects the range headers of GET requests from the given index on; HEAD probes are left
    // out. The threads ask in no fixed order, so the result is sorted, as text and not by number.
    std::vector<std::string> RangesAskedSince(std::size_t request_count) const {
        std::vector<std::string> ranges;
        for (const auto requests = server.Requests(); request_count < requests.size(); ++request_count) {
            if (IsGet(requests[request_count]))
                ranges.push_back(requests[request_count].Header("range"));
        }
        std::ranges::sort(ranges);
        return ranges;
    }

    /// Lets the server behave, and expects a run that completes the file asking for exactly these ranges.
    void ExpectARetryThatAsksFor(const std::vector<std::string>& ranges) {
        server.ClearFaults();
        // Counted before the run, so that requests of earlier runs do not enter the comparison.
        const std::size_t before = server.Requests().size();
        ExpectCompletion();
        EXPECT_THAT(RangesAskedSince(before), ElementsAreArray(ranges));
    }

    void ServeZip(const std::vector<services::ZipEntry>& entries) {
        services::WriteZip(remote, entries);
        // The url still ends in /file, so it is the output's name that marks the download as an
        // archive to unpack.
        output.replace_filename("package.zip");
    }

    DownloadTaskSnapshot last;
};

TEST_F(Download, ArrivesWholeFromEveryKindOfServer) {
    // A 206 whose total is given as * proves that ranges work but not how long the file is.
    const Reply size_unknown{.status = 206, .body = "x", .headers = {{"Content-Range", "bytes 0-0/*"}}};
    // The size can be learned in two ways, by HEAD or by a GET of the first byte; this matches
    // both.
    const auto is_probe = [](const Request& r) { return IsHead(r) || r.Header("range") == "bytes=0-0"; };
    const Fault no_head{.when = IsHead, .reply = Reply::Status(405)};
    // The number is the count of segments expected: four where ranges work and the size can be
    // learned, otherwise one. The probe that never ends is answered with a body that stalls at
    // once, so the task has to decide without waiting for it. The last case differs only in the
    // case of the range unit, which must be accepted.
    const std::tuple<const char*, std::vector<Fault>, std::uint64_t> cases[] = {
        {"ranges", {}, 4},
        {"no ranges", {{.ignore_ranges = true}}, 1},
        {"no HEAD", {no_head}, 4},
        {"no size in HEAD", {{.when = IsHead, .hide_size = true}}, 4},
        {"no ETag", {{.etag = ""}}, 4},
        {"nothing but a body", {{.ignore_ranges = true, .hide_size = true}, no_head}, 1},
        {"no total in Content-Range", {{.when = is_probe, .reply = size_unknown}, no_head}, 1},
        {"a range probe that would never end",
         {{.ignore_ranges = true}, {.when = is_probe, .stall_after_bytes = 0, .ignore_ranges = true}},
         1},
        {"a range unit in capitals",
         {{.when = IsThirdSegment,
           .reply = Reply{.status = 206,
                          .body = test::ReadFile(remote).substr(200'000, 100'000),
                          .headers = {{"Content-Range", "Bytes 200000-299999/400000"}}}}},
         4},
    };
    for (const auto& [name, faults, segments] : cases) {
        SCOPED_TRACE(name);
        StartAfresh();
        for (const Fault& fault : faults)
            server.Script("/file", fault);
        ExpectCompletion();
        EXPECT_EQ(last.total_segments, segments);
        // Holds also where the size was unknown at the start, so a finished run must fill it in.
        EXPECT_EQ(last.total_bytes, kSize);
        EXPECT_EQ(last.progress, 1.0);
    }
}

TEST_F(Download, ABadSegmentFailsTheRunAndAloneIsFetchedByTheNext) {
    // The bytes that the third segment rightly asks for, so that a case can be wrong in its
    // headers alone.
    const std::string asked = test::ReadFile(remote).substr(200'000, 100'000);
    const auto partial = [](std::string body, Fields headers) {
        return Fault{.reply = Reply{.status = 206, .body = std::move(body), .headers = std::move(headers)}};
    };
    // Without an announced length the client cannot tell from the headers that the body is too
    // long, and has to count while it arrives.
    const auto chunked = [&](std::string body, Fields headers) {
        Fault fault = partial(std::move(body), std::move(headers));
        fault.hide_size = true;
        return fault;
    };
    constexpr char kOtherBytes[] = "Server returned other bytes than the range asked for.";
    // The last value is the range that the retry must ask for. A refused reply leaves nothing in
    // the part, so the whole segment is fetched again; a true reply cut after 1234 bytes keeps
    // them, and the retry begins at 200000 + 1234 = 201234. That case leaves the error empty, so
    // no particular reason is demanded.
    const std::tuple<Fault, const char*, const char*> cases[] = {
        {{.reply = Reply::Status(503)}, "Unexpected HTTP status code: 503", "bytes=200000-299999"},
        {{.ignore_ranges = true}, "Server did not return 206 Partial Content", "bytes=200000-299999"},
        {{.etag = "\"newer\""}, "Remote file changed during the download.", "bytes=200000-299999"},
        {{.shift_ranges_bytes = 4096}, "Server returned other bytes than the range asked for.", "bytes=200000-299999"},
        {{.reply = Reply{.status = 206, .headers = {{"Content-Range", "bytes 100000-199999/400000"}}}},
         "Server returned other bytes than the range asked for.",
         "bytes=200000-299999"},
        {{.reply = Reply{.status = 206,
                         .body = test::ReadFile(remote).substr(200'000, 100'000),
                         .headers = {{"Content-Range", "bytes 200000-299999/400001"}}}},
         "Server returned other bytes than the range asked for.",
         "bytes=200000-299999"},
        {{.cut_after_bytes = 1234}, "", "bytes=201234-299999"},
        // A 206 is believed only for the one range that it names, whole, and for no byte more.
        {partial(test::ReadFile(remote).substr(0, 100'000), {}), kOtherBytes, "bytes=200000-299999"},
        {partial(asked.substr(0, 10), {}), kOtherBytes, "bytes=200000-299999"},
        {partial(asked, {{"Content-Range", "bytes 200000-299999/400000zz"}}), kOtherBytes, "bytes=200000-299999"},
        {partial(asked, {{"Content-Range", "bytes 200000-299999/400000"}, {"content-range", "bytes 0-99999/400000"}}),
         kOtherBytes, "bytes=200000-299999"},
        {partial(asked, {{"Content-Range", "bytes 200000-200000/400000"}}), kOtherBytes, "bytes=200000-299999"},
        {partial(asked + std::string(1 << 20, 'x'), {{"Content-Range", "bytes 200000-299999/400000"}}), kOtherBytes,
         "bytes=200000-299999"},
        // Each of these is wrong in one way only: the range's end, the length, a chunked body that runs on.
        {partial(asked.substr(0, 50'000), {{"Content-Range", "bytes 200000-249999/400000"}}), kOtherBytes,
         "bytes=200000-299999"},
        {partial(asked.substr(0, 50'000), {{"Content-Range", "bytes 200000-299999/400000"}}), kOtherBytes,
         "bytes=200000-299999"},
        {chunked(std::string(200'000, 'x'), {{"Content-Range", "bytes 200000-299999/400000"}}), kOtherBytes,
         "bytes=200000-299999"},
    };
    // Taken by value, because each fault is narrowed to the third segment before it is scripted.
    for (auto [fault, error, range_fetched_again] : cases) {
        SCOPED_TRACE(error);
        StartAfresh();
        fault.when = IsThirdSegment;
        server.Script("/file", fault);
        ExpectFailure(std::string("Segment 2 download failed: ") + error);
        EXPECT_FALSE(fs::exists(output));
        // A single range in the list also proves that the other three segments were kept from the
        // failed run.
        ExpectARetryThatAsksFor({range_fetched_again});
    }
}

/// What a segment took before a Retry stays as it was when the range that continues it is of another file.
TEST_F(Download, AResumedSegmentTakesNoRangeOfAFileOfAnotherSize) {
    server.Script("/file", {.when = IsThirdSegment, .times = 1, .cut_after_bytes = 1234});
    ExpectFailure("Segment 2 download failed: ");
    const fs::path part = segmentPartPath(TempRoot(), 2);
    ASSERT_EQ(queryFileSize(part), 1234);

    // Continues correctly at byte 201234, with 299999 - 201234 + 1 = 98766 bytes; only the total
    // of 400001 gives away that this is another file.
    server.Script("/file", {.when = IsThirdSegment,
                            .reply = Reply{.status = 206,
                                           .body = test::ReadFile(remote).substr(201'234, 98'766),
                                           .headers = {{"Content-Range", "bytes 201234-299999/400001"}}}});
    ExpectFailure("Segment 2 download failed: Server returned other bytes than the range asked for.");
    // The refused reply may neither add to the part nor empty it, or the retry below could not
    // begin at 201234.
    EXPECT_EQ(queryFileSize(part), 1234);
    ExpectARetryThatAsksFor({"bytes=201234-299999"});
}

TEST_F(Download, AClientInAProcessOfItsOwnTakesNoShiftedRange) {
    server.Script("/file", {.shift_ranges_bytes = 4096});
    auto child = platform::ChildProcess::Start(platform::ExecutableFolder() / "download_client", {url, output});
    ASSERT_TRUE(child);
    siginfo_t end{}; // Waited for, but left to the child's owner to reap.
    ASSERT_EQ(waitid(P_PID, static_cast<id_t>(child->Id()), &end, WEXITED | WNOWAIT), 0);
    EXPECT_EQ(end.si_code, CLD_EXITED);
    EXPECT_EQ(end.si_status, 1);
    EXPECT_FALSE(fs::exists(output));
    // Empty parts show that the shifted ranges were refused before a byte of them was written.
    for (const int index : {0, 1, 2, 3})
        EXPECT_EQ(queryFileSize(segmentPartPath(TempRoot(), index)), 0) << index;

    server.ClearFaults();
    ExpectCompletion();
}

TEST_F(Download, AWholePartOfUnknownLengthDoesNotFailEveryRetry) {
    // With HEAD refused and no total in the probe's reply, the plan has one segment without an
    // end, so a full part cannot be recognized by its length.
    const Reply size_unknown{.status = 206, .body = "x", .headers = {{"Content-Range", "bytes 0-0/*"}}};
    const auto asks_for = [](const char* range) {
        return [range](const Request& request) { return request.Header("range") == range; };
    };
    server.Script("/file", {.when = IsHead, .reply = Reply::Status(405)});
    server.Script("/file", {.when = asks_for("bytes=0-0"), .reply = size_unknown});
    // A retry that holds all 400000 bytes asks for what follows them, and a server answers that
    // with 416. The run has to take this as the end of the file; treated as a failure, it would
    // come back on every retry.
    server.Script("/file", {.when = asks_for("bytes=400000-"), .reply = Reply::Status(416)});
    // A folder in the output's place lets the transfer finish and makes the step after it fail,
    // which leaves a whole part behind.
    fs::create_directory(output);
    ExpectFailure("Failed to create output file: ");

    fs::remove(output);
    ExpectCompletion();
}

TEST_F(Download, PartsThatCannotBeContinuedAreDiscarded) {
    // Parts of other bytes under a state that names no validator, as a hostile package or user could leave them.
    const auto plant = [&](const std::function<void(DownloadPlan&)>& change) {
        // Changes the saved plan, then overwrites every part with as many bytes of 'e'. The
        // lengths still fit, so a run that wrongly resumed would show only in the content of the
        // finished file.
        DownloadPlan plan;
        std::string error;
        ASSERT_EQ(ReadStateFile(stateFilePath(TempRoot()), plan, error), StateFileReadStatus::Loaded);
        change(plan);
        ASSERT_TRUE(WriteStateFile(stateFilePath(TempRoot()), plan, error));
        for (const DownloadSegment& segment : plan.segments)
            test::WriteFile(segment.part_path, std::string(queryFileSize(segment.part_path), 'e'));
    };
    // In turn: the server stops honoring ranges, the state file is unreadable, the file changes
    // along with its ETag, the state lacks the ETag that the server sends, and the server sends a
    // modification date that the state does not hold. Each has to lead to a fresh download, with
    // the reason in the log.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { server.Script("/file", {.ignore_ranges = true}); }, "Existing resume state is incompatible."},
        {[&] { test::WriteFile(stateFilePath(TempRoot()), "version x1\n"); }, "Existing state file is corrupted."},
        {[&] {
             // The new content stays for the cases that follow, which is harmless because the
             // final comparison reads remote again.
             test::WriteFile(remote, test::SeededBytes(kSize, 2));
             server.Script("/file", {.etag = "\"newer\""});
         },
         "Existing resume state is incompatible."},
        {[&] { plant([](DownloadPlan& plan) { plan.etag.clear(); }); }, "Existing resume state is incompatible."},
        {[&] {
             plant([](DownloadPlan&) {});
             Reply dated = Reply::File(remote);
             dated.headers["Last-Modified"] = "Wed, 21 Oct 2026 07:28:00 GMT";
             server.Script("/file", {.reply = dated});
         },
         "Existing resume state is incompatible."},
    };
    for (const auto& [change, message] : cases) {
        StartAfresh();
        // Has to come before the change: it creates the parts and state to be spoiled, and it ends
        // by clearing the faults, which would undo a change made on the server.
        FailMidway();
        change();
        ExpectCompletion();
        EXPECT_THAT(TakeLog(), HasSubstr(message));
    }
}

TEST_F(Download, AKilledProcessIsContinuedFromItsPartFiles) {
    server.Script("/file", {.stall_after_bytes = 50'000});
    auto child = platform::ChildProcess::Start(platform::ExecutableFolder() / "download_client", {url, output});
    ASSERT_TRUE(PartsHaveBegun(4));
    // Ends the client without a chance to tidy up. The part sizes are read after this, when
    // nothing adds to them any more.
    child.reset();
    server.ClearFaults();

    std::vector<std::string> missing;
    for (const int index : {0, 1, 2, 3}) {
        // The kill may come before the stall at 50000 bytes, so the expected ranges are worked out
        // from the real sizes. A third part of 50000 bytes gives bytes=250000-299999.
        const std::int64_t next = index * 100'000 + queryFileSize(segmentPartPath(TempRoot(), index));
        missing.push_back("bytes=" + std::to_string(next) + "-" + std::to_string(index * 100'000 + 99'999));
    }
    const std::size_t before = server.Requests().size();
    ExpectCompletion();
    // The expected list is in segment order, while the other is sorted as text, where bytes=50000-
    // comes after bytes=150000-.
    EXPECT_THAT(RangesAskedSince(before), testing::UnorderedElementsAreArray(missing));
}

TEST_F(Download, AStateFileCannotRedirectThePartsOrShortenTheFile) {
    FailMidway();
    const fs::path victim = test::WriteFile(test::NewFolder() / "victim", "precious");
    DownloadPlan plan;
    std::string error;
    ASSERT_EQ(ReadStateFile(stateFilePath(TempRoot()), plan, error), StateFileReadStatus::Loaded);
    // Both changes keep the file well formed: the first part now points at a foreign file, and
    // without the last segment the plan covers 300000 of 400000 bytes. The run must still write
    // the whole file and leave the foreign one alone.
    plan.segments.front().part_path = victim;
    plan.segments.pop_back();
    ASSERT_TRUE(WriteStateFile(stateFilePath(TempRoot()), plan, error));

    ExpectCompletion();
    EXPECT_EQ(test::ReadFile(victim), "precious");
}

TEST_F(Download, ABodyShorterThanAnnouncedFailsAndDropsThePlan) {
    server.Script("*", {.ignore_ranges = true});
    // HEAD still announces 400000 bytes, while GET sends a reply that is complete in itself with
    // 300000. The transfer therefore ends without an error, and the comparison with the announced
    // size has to catch it.
    server.Script("*", {.when = [](const services::Request& request) { return request.method == "GET"; },
                        .reply = services::Reply::Json(std::string(300000, 'x'))});
    ExpectFailure("wrong size. Expected bytes: 400000, actual bytes: 300000");
    // The parts are dropped as well, since keeping them would make the next run fail in the same
    // way.
    EXPECT_THAT(test::NamesIn(output.parent_path()), ElementsAre());
    server.ClearFaults();
    ExpectCompletion();
}

TEST_F(Download, StopsWhereTheServerSendsMoreThanAllowedAndKeepsNothing) {
    const Fault body_only{.ignore_ranges = true, .hide_size = true};
    const Fault no_head{.when = IsHead, .reply = Reply::Status(405)};
    // The limit is applied in two places. A size unknown beforehand is counted as the body
    // arrives, and a known one is refused before the transfer. A limit equal to the size passes,
    // which the null error marks.
    const std::tuple<std::vector<Fault>, std::int64_t, const char*> cases[] = {
        {{body_only, no_head},
         100'000,
         "Segment 0 download failed: The server sent more than the 100000 bytes allowed for this download."},
        {{},
         399'999,
         "The remote file is larger than the 399999 bytes allowed for this download. Remote bytes: 400000"},
        {{body_only, no_head}, kSize, nullptr},
    };
    for (const auto& [faults, allowed_bytes, error] : cases) {
        SCOPED_TRACE(allowed_bytes);
        StartAfresh();
        for (const Fault& fault : faults)
            server.Script("/file", fault);
        // Run is called with options of its own here, because the Expect helpers use the defaults,
        // which have no such limit.
        DownloadOptions options = Options();
        options.max_download_bytes = allowed_bytes;
        const DownloadEvent event = Run(options);
        if (!error) {
            EXPECT_EQ(event.state, Completed) << event.message;
            ExpectOnlyTheWholeFile();
            continue;
        }
        EXPECT_EQ(event.message, error);
        // Unlike a cut transfer, this failure removes the parts: resuming them could not succeed
        // under the same limit.
        EXPECT_FALSE(fs::exists(TempRoot()));
        EXPECT_THAT(test::NamesIn(output.parent_path()), ElementsAre());
    }
}

TEST_F(Download, AFullDiskFailsAndLosesNothing) {
    // One byte short, so that only closing the stream shows the failure.
    for (const auto& [limit, error] :
         {std::pair{99'999, "Failed while writing part file."}, std::pair{399'999, "Failed to write output file: "}}) {
        // With 99999 bytes per file a part of 100000 cannot be finished. With 399999 the parts
        // fit, and joining them into 400000 bytes fails. The limit is lifted at the end of each
        // pass.
        const test::FileSizeLimit full_disk(limit);
        ExpectFailure(error);
    }
    const std::size_t before = server.Requests().size();
    ExpectCompletion();
    // The second pass completed the parts before its own failure, so the last run only has to join
    // them.
    EXPECT_THAT(RangesAskedSince(before), ElementsAre());
}

TEST_F(Download, AServerThatFallsSilentFailsTheRunAndTheRetryContinues) {
    // A silent server fails the probe, before there is a plan, so the retry fetches all four
    // segments. When the third alone stalls after 30000 bytes, the retry asks for the rest of it,
    // from 200000 + 30000 = 230000.
    const std::tuple<Fault, const char*, std::vector<std::string>> cases[] = {
        {{.stall = true},
         "Remote probe failed: HEAD probe failed: Timeout was reached",
         {"bytes=0-99999", "bytes=100000-199999", "bytes=200000-299999", "bytes=300000-399999"}},
        {{.when = IsThirdSegment, .stall_after_bytes = 30'000},
         "Segment 2 download failed: Timeout was reached",
         {"bytes=230000-299999"}},
    };
    for (const auto& [fault, error, ranges_of_the_retry] : cases) {
        SCOPED_TRACE(error);
        StartAfresh();
        server.Script("/file", fault);
        DownloadOptions options = Options();
        // Shortens the wait from the usual minute, so that the silence ends the run within the
        // test's time.
        options.low_speed_time_seconds = 1;
        EXPECT_EQ(Run(options).message, error);
        EXPECT_FALSE(fs::exists(output));
        ExpectARetryThatAsksFor(ranges_of_the_retry);
    }
}

TEST_F(Download, ASlowServerIsWaitedForAsLongAsItSendsSomething) {
    server.Script("/file", {.bytes_per_second = 40'000}); // Some 2.5 s for each segment.
    DownloadOptions options = Options();
    // A segment takes longer than this second, but its rate stays far above the limit of one byte
    // per second, so the run may not be given up.
    options.low_speed_time_seconds = 1;
    EXPECT_EQ(Run(options).state, Completed);
    ExpectOnlyTheWholeFile();
}

TEST_F(Download, AnEmptyFileAndOneAlreadyThereNeedNoTransfer) {
    // An output of the right size is taken as finished after the HEAD request alone, as the empty
    // list of ranges shows.
    fs::copy(remote, output);
    EXPECT_EQ(Run().message, "Output file already exists and matches the remote size.");
    EXPECT_THAT(RangesAskedSince(0), ElementsAre());

    // The 400000 bytes from the first half are still in place and no longer match the announced
    // size of 0, so the output has to be replaced by an empty file.
    server.Script("/file", {.reply = Reply{.headers = {{"Content-Length", "0"}}}});
    EXPECT_EQ(Run().message, "Remote file is empty. Created an empty output file.");
    EXPECT_EQ(queryFileSize(output), 0);
}

TEST_F(Download, OnlyHttpIsFollowed) {
    server.Get("/moved", [](const Request& request) { return Reply::Redirect(request.Parameter("to")); });
    // One address names a foreign protocol itself, the other is led to one by a redirect; both
    // have to be refused. The redirect after the loop stays on HTTP and is followed.
    for (const std::string& bad : {"file://" + remote.string(), server.Url("/moved?to=ftp://127.0.0.1:1/file")}) {
        url = bad;
        ExpectFailure("Remote probe failed: HEAD probe failed: Unsupported protocol");
    }
    url = server.Url("/moved?to=/file");
    ExpectCompletion();
}

/// A proxy that refuses every request, and keeps the first line of each.
class RefusingProxy {
public:
    RefusingProxy() {
        // Port 0 lets the kernel choose a free port, which getsockname reads back below.
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        if (bind(listener_.get(), reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(listener_.get(), 8) != 0 ||
            getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
            ADD_FAILURE() << "no proxy";
        port_ = ntohs(address.sin_port);
        // Started last, when the socket is listening and the port is known.
        serving_ = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_); }

    std::vector<std::string> RequestLines() const {
        // The serving thread may append at any time, so a copy is returned under the lock.
        const std::scoped_lock lock(mutex_);
        return lines_;
    }

private:
    void Serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd waiting{.fd = listener_.get(), .events = POLLIN, .revents = 0};
            // The short timeout lets the loop notice a stop request within about 10 ms; without
            // it, an idle proxy would block the destructor.
            if (poll(&waiting, 1, 10) != 1)
                continue;
            const platform::Descriptor connection(accept4(listener_.get(), nullptr, nullptr, SOCK_CLOEXEC));
            std::string head;
            std::array<char, 4096> bytes{};
            // Reads up to the blank line that ends the request head, which may arrive in several
            // pieces. A client that stays silent for 50 ms, closes or sends without end cannot
            // hold up the loop.
            for (int reads = 0; reads < 100 && head.find("\r\n\r\n") == std::string::npos; ++reads) {
                pollfd reading{.fd = connection.get(), .events = POLLIN, .revents = 0};
                const ssize_t count =
                    poll(&reading, 1, 50) == 1 ? recv(connection.get(), bytes.data(), bytes.size(), 0) : 0;
                if (count <= 0)
                    break;
                head.append(bytes.data(), static_cast<std::size_t>(count));
            }
            {
                // The line is kept before the refusal is sent, so a client that has seen the
                // refusal finds its request already recorded.
                const std::scoped_lock lock(mutex_);
                lines_.push_back(head.substr(0, head.find("\r\n")));
            }
            constexpr std::string_view kRefusal = "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n";
            (void)!send(connection.get(), kRefusal.data(), kRefusal.size(), MSG_NOSIGNAL);
        }
    }

    platform::Descriptor listener_{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    int port_ = 0;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    // Declared last and therefore destroyed first: its destructor requests the stop and joins,
    // while the socket, mutex and lines that the thread uses still exist.
    std::jthread serving_;
};

/// The task takes its proxy by the program's one rule, and libcurl reads none of the environment: this machine
/// directly, another host through the lower-case proxy unless `no_proxy` names it.
TEST_F(Download, ReachesThisMachineDirectlyAndAnotherHostThroughTheProxyUnlessNoProxyNamesIt) {
    const RefusingProxy proxy;
    const test::ScopedEnvironment secure("https_proxy", proxy.Address());
    const test::ScopedEnvironment plain("http_proxy", proxy.Address());
    // Names the host used below, so the CONNECT expected there also proves that the upper-case
    // variable is ignored.
    const test::ScopedEnvironment upper_case("NO_PROXY", "services.example");
    ExpectCompletion();
    // The proxy is set for plain HTTP too, yet the local server was reached without it.
    EXPECT_THAT(proxy.RequestLines(), ElementsAre());

    StartAfresh();
    url = "https://services.example/file";
    // The run fails with the proxy and without it, since the proxy refuses and the reserved name
    // leads to no server. The recorded lines are what tells the two ways apart.
    ExpectFailure("Remote probe failed");
    EXPECT_THAT(proxy.RequestLines(), Contains("CONNECT services.example:443 HTTP/1.1"));

    const std::size_t proxied = proxy.RequestLines().size();
    const test::ScopedEnvironment exempt("no_proxy", "other.example,services.example");
    StartAfresh();
    ExpectFailure("Remote probe failed");
    // An unchanged count means that the exemption, second in its list, was found.
    EXPECT_EQ(proxy.RequestLines().size(), proxied);
}

TEST_F(Download, AnArchiveIsUnpackedAndDeletedEvenWhenABrokenOneWasInTheWay) {
    ServeZip({{"sub/model.onnx", "weights"}});
    // As long as the remote file, so a check of the size alone would take it for a finished
    // download. It has to be opened, found broken and fetched again.
    test::WriteFile(output, std::string(fs::file_size(remote), 'x'));
    EXPECT_THAT(Run().message, StartsWith("Download completed. ZIP extracted to current directory: "));
    EXPECT_EQ(test::ReadFile(output.parent_path() / "sub/model.onnx"), "weights");
    // The archive itself is gone once its content is in place.
    EXPECT_THAT(test::NamesIn(output.parent_path()), ElementsAre("sub"));
}

/// A kill after the unpacking was kept, and before the run had ended, would leave the parts behind the install.
TEST_F(Download, TheResumeStateIsGoneBeforeTheUnpackingIsKept) {
    ServeZip({{"model.onnx", "weights"}});
    DownloadOptions options = Options();
    std::vector<std::string> seen;
    // Called while the unpacked files are in place and the archive still exists, which makes it a
    // view into the middle of the install. The empty string accepts the result.
    options.unpacked_check = [&](const fs::path& folder) {
        seen = test::NamesIn(folder);
        return std::string();
    };
    EXPECT_THAT(Run(options).message, StartsWith("Download completed. ZIP extracted to current directory: "));
    // The list has no .tmp_ folder, so the parts and the state file were removed before this
    // point.
    EXPECT_THAT(seen, ElementsAre(StartsWith(".sonaro-unpack-"), "model.onnx", output.filename()));
    EXPECT_THAT(test::NamesIn(output.parent_path()), ElementsAre("model.onnx"));
}

TEST_F(Download, AHostileOrDamagedArchiveFailsAndLeavesTheFolderAsItWas) {
    // The first entry would land outside the folder, and the second archive cannot be opened. Both
    // runs share one folder with an installed file of the same name, which has to keep its
    // content.
    const std::pair<std::vector<services::ZipEntry>, std::string> cases[] = {
        {{{"../escaped", "x"}}, "Rejected unsafe ZIP entry path: ../escaped"},
        {{{"model.onnx", "9 bytes..", 0100644, std::nullopt, 20 << 20}}, "Failed to open ZIP archive: "},
    };
    for (const auto& [entries, error] : cases) {
        ServeZip(entries);
        test::WriteFile(output.parent_path() / "model.onnx", "installed");
        ExpectFailure("ZIP auto extraction failed: " + error);
        EXPECT_THAT(test::NamesIn(output.parent_path()), ElementsAre("model.onnx"));
        EXPECT_EQ(test::ReadFile(output.parent_path() / "model.onnx"), "installed");
    }
    EXPECT_FALSE(fs::exists(output.parent_path() / "../escaped"));

    // Not an archive at all, but the output is still called package.zip from the loop above, so
    // unpacking is tried.
    test::WriteFile(remote, test::SeededBytes(1000));
    ExpectFailure("ZIP auto extraction failed: Failed to open ZIP archive: ");
    EXPECT_THAT(test::NamesIn(output.parent_path()), ElementsAre("model.onnx"));
    EXPECT_EQ(test::ReadFile(output.parent_path() / "model.onnx"), "installed");
}

TEST_F(Download, AnArchiveThatUnpacksToTooMuchFailsAndLeavesNothing) {
    const std::string zeros(1 << 20, '\0');
    // The first archive declares 1 + 1048576 = 1048577 bytes and is refused on that sum. The
    // second declares 1 + 1000, which is below the limit, so the excess can be noticed only while
    // the entry is unpacked.
    const std::pair<services::ZipEntry, const char*> cases[] = {
        {{"model.onnx", zeros},
         "ZIP archive is larger unpacked than allowed. Declared bytes: 1048577, allowed bytes: "
         "100000"},
        {{"model.onnx", zeros, 0100644, 1000},
         "Failed to extract ZIP entry: model.onnx, reason: It holds more than the 1000 bytes it declares."},
    };
    for (const auto& [entry, error] : cases) {
        StartAfresh();
        ServeZip({{"first", "x"}, entry});
        DownloadOptions options = Options();
        options.max_unpacked_bytes = 100'000;
        EXPECT_EQ(Run(options).message, std::string("ZIP auto extraction failed: ") + error);
        // The small entry comes first in the archive, so this also shows that nothing unpacked
        // before the failure remains.
        EXPECT_THAT(test::NamesIn(output.parent_path()), ElementsAre());
    }
}

TEST_F(Download, PausesResumesAndCancels) {
    // Every segment stops after 20000 bytes, so the task is surely still running when Pause and
    // the second Start are called.
    server.Script("/file", {.stall_after_bytes = 20'000});
    DownloadOptions options = Options();
    // With this set, a cancel removes the parts; the check on the temporary folder below depends
    // on it.
    options.delete_temp_on_cancel = true;
    DownloadTask task(options);
    EXPECT_FALSE(task.Pause());
    ASSERT_TRUE(task.Start());
    ASSERT_TRUE(PartsHaveBegun(4));
    EXPECT_FALSE(task.Start());
    EXPECT_TRUE(task.Pause());
    EXPECT_EQ(FinalEvent().state, Paused);
    EXPECT_GT(task.Snapshot().downloaded_bytes, 0);
    // A paused task has no run to cancel, so the call is refused; Start takes it up again.
    EXPECT_FALSE(task.Cancel());

    ASSERT_TRUE(task.Start());
    EXPECT_TRUE(task.Cancel());
    EXPECT_EQ(FinalEvent().message, "Task canceled.");
    EXPECT_FALSE(fs::exists(TempRoot()));

    server.ClearFaults();
    // A canceled task may be started once more, whereas a completed one, as checked below, may
    // not.
    ASSERT_TRUE(task.Start());
    EXPECT_EQ(FinalEvent().state, Completed);
    EXPECT_FALSE(task.Start());
    ExpectOnlyTheWholeFile();
}

TEST_F(Download, ProgressOnlyGrowsAndEndsWhole) {
    // Stretches each segment to about half a second, which leaves time for reports between the
    // first and the last.
    server.Script("/file", {.bytes_per_second = 200'000});
    std::vector<std::int64_t> counts;
    DownloadOptions options = Options();
    // The vector has no lock. It is read after Run has joined the task, and the pushes depend on
    // the callback not being entered by two threads at once.
    options.progress_callback = [&](const DownloadProgress& progress) { counts.push_back(progress.downloaded_bytes); };
    Run(options);
    EXPECT_TRUE(std::ranges::is_sorted(counts));
    EXPECT_EQ(counts.front(), 0);
    EXPECT_EQ(counts.back(), kSize);
}

TEST_F(Download, AnExceptionOnASegmentThreadFailsTheTask) {
    server.Script("/file", {.bytes_per_second = 200'000});
    DownloadOptions options = Options();
    options.progress_callback = [](const DownloadProgress& progress) {
        // The first report comes with 0 bytes, before any transfer. Waiting for more makes the
        // throw happen while a segment is being received, where an exception that left the thread
        // would end the whole process.
        if (progress.downloaded_bytes > 0)
            throw std::runtime_error("out of luck");
    };
    EXPECT_EQ(Run(options).message, "Unexpected error: out of luck");
    EXPECT_EQ(last.state, Failed);
}

} // namespace
} // namespace curl_downloader
