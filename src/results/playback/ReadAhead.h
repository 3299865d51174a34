#pragma once

#include "results/playback/AudioSink.h"

#include <atomic>
#include <filesystem>
#include <limits>
#include <thread>
#include <vector>

/// Decodes several files in step, on a thread of its own, into a ring that one other thread reads without a lock.
/// Frames are counted from the start of the files. A file that is unreadable, or over, gives silence.
class ReadAhead {
public:
    static constexpr std::int64_t kNoEnd = std::numeric_limits<std::int64_t>::max();

    ReadAhead(std::vector<std::filesystem::path> files, std::int64_t firstFrame, std::int64_t endFrame);
    ~ReadAhead();

    /// The frames from the last release up to this one can be read.
    std::int64_t decodedUpTo() const { return m_decoded; }

    /// Where the longest file or the wanted range ends; kNoEnd until decoding has got there.
    std::int64_t end() const { return m_end; }

    /// The left and the right sample.
    const float* frame(std::size_t file, std::int64_t index) const { return &m_ring[offset(file, index)]; }

    /// The frames before this one are no longer needed.
    void release(std::int64_t index);

private:
    static constexpr std::int64_t kBlockFrames = 4096;
    static constexpr std::int64_t kRingFrames = 16 * kBlockFrames;

    static std::size_t offset(std::size_t file, std::int64_t index) {
        return (file * kRingFrames + index % kRingFrames) * kPlaybackChannels;
    }

    void decode(const std::vector<std::filesystem::path>& files, std::int64_t endFrame);
    bool waitForRoom(std::int64_t upTo) const;

    std::vector<float> m_ring;
    std::atomic<std::int64_t> m_decoded;
    std::atomic<std::int64_t> m_released; ///< kNoEnd asks the thread to finish.
    std::atomic<std::int64_t> m_end = kNoEnd;
    std::jthread m_thread;
};
