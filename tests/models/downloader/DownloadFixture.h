/*
 * Serves one file of seeded bytes from a local server and records the events that a download to a
 * new folder reports. Download threads append to the record through Recorder, while the test
 * thread polls with Eventually and empties it with FinalEvent and TakeLog; one mutex guards both
 * sides. A test starts a run, takes its final event, and then compares the output with the served
 * file.
 */
#pragma once

#include "models/downloader/DownloadEvents.h"
#include "models/downloader/DownloadFiles.h"
#include "services/Server.h"
#include "support/Files.h"
#include "support/TimeBounds.h"

#include <gmock/gmock.h>

#include <mutex>
#include <thread>
#include <utility>

namespace curl_downloader {

/// A served file, a place to put it, and a record of the events on the way.
class DownloadFixture : public testing::Test {
protected:
    // Divides into four segments of exactly 100000 bytes, which the ranges spelled out in the
    // download tests rely on.
    static constexpr std::int64_t kSize = 400'000;

    DownloadFixture() {
        server.Get("/file*", [file = remote](const services::Request&) { return services::Reply::File(file); });
    }

    template <class Condition> static bool Eventually(Condition condition) {
        using namespace std::chrono;
        for (const auto deadline = steady_clock::now() + test::Widened(60s); !condition();
             std::this_thread::sleep_for(2ms)) {
            if (steady_clock::now() > deadline)
                return false;
        }
        return true;
    }

    EventCallback Recorder() {
        return [this](const DownloadEvent& event) {
            const std::lock_guard lock(mutex_);
            log_ += event.message + '\n';
            // Relies on the order of the enum: Paused and the states after it count as the end of
            // a run.
            if (event.state >= DownloadTaskState::Paused)
                final_events_.push_back(event);
        };
    }

    /// Waits for a run to end; expects that it has done so once.
    DownloadEvent FinalEvent() {
        EXPECT_TRUE(Eventually([this] { return HasEnded(); }));
        const std::lock_guard lock(mutex_);
        EXPECT_EQ(final_events_.size(), 1u) << log_;
        // After a timeout the list is empty, and back() on it would be undefined, so a default
        // event is returned instead.
        const DownloadEvent event = final_events_.empty() ? DownloadEvent{} : final_events_.back();
        final_events_.clear();
        return event;
    }

    bool HasEnded() {
        const std::lock_guard lock(mutex_);
        return !final_events_.empty();
    }

    /// The messages since the last call.
    std::string TakeLog() {
        const std::lock_guard lock(mutex_);
        return std::exchange(log_, {});
    }

    std::filesystem::path TempRoot() const { return resolveTempRoot({}, output, makeTaskId(url, output)); }

    bool PartsHaveBegun(int count) const {
        return Eventually([&] {
            for (int index = 0; index < count; ++index) {
                if (queryFileSize(segmentPartPath(TempRoot(), index)) <= 0)
                    return false;
            }
            return true;
        });
    }

    void ExpectOnlyTheWholeFile() const {
        // A plain comparison keeps a mismatch from printing both files.
        EXPECT_TRUE(test::ReadFile(output) == test::ReadFile(remote));
        EXPECT_THAT(test::NamesIn(output.parent_path()), testing::ElementsAre(output.filename().string()));
    }

    const std::filesystem::path remote = test::WriteFile(test::NewFolder() / "remote", test::SeededBytes(kSize));
    services::Server server;
    // The initializer calls server, so server must stay declared above.
    std::string url = server.Url("/file");
    std::filesystem::path output = test::NewFolder() / "out put.bin";

private:
    std::mutex mutex_;
    std::string log_;
    std::vector<DownloadEvent> final_events_;
};

} // namespace curl_downloader
