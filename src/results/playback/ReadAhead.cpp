/*
 * A thread decodes the files block by block into a ring with a section for each file, and the
 * reader follows through three atomics. `m_decoded` tells it how far it may read, `m_released`
 * tells the decoder what it may overwrite, and `m_end` is set last, once nothing more will come.
 * All files advance by the same number of frames, which keeps them in step.
 */
#include "results/playback/ReadAhead.h"

#include "media/Decoder.h"

#include <QtGlobal>

#include <algorithm>
#include <optional>

namespace {

/// A file that falls silent where it fails, so that the others play on.
class Source {
public:
    Source(std::filesystem::path file, std::int64_t firstFrame) : m_file(std::move(file)) {
        try {
            m_decoder.emplace(m_file, media::AudioFormat{kPlaybackRate, kPlaybackChannels});
            if (firstFrame > 0)
                m_decoder->Seek(firstFrame);
        } catch (const media::Error& error) {
            giveUp(error);
        }
    }

    /// Fills all of `samples`, and returns how many of the frames came from the file.
    std::int64_t read(std::span<float> samples) {
        std::size_t frames = 0;
        try {
            frames = m_decoder ? m_decoder->Read(samples) : 0;
        } catch (const media::Error& error) {
            // `frames` is still 0 here, so the whole block becomes silence, whatever the decoder
            // had put into it.
            giveUp(error);
        }
        std::ranges::fill(samples.subspan(frames * kPlaybackChannels), 0.0f);
        return static_cast<std::int64_t>(frames);
    }

private:
    void giveUp(const media::Error& error) {
        qWarning("Cannot play \"%s\": %s", m_file.c_str(), error.what());
        m_decoder.reset();
    }

    std::filesystem::path m_file;
    std::optional<media::Decoder> m_decoder;
};

} // namespace

// The thread is the last member: it starts when the ring and the counters are ready, and is joined
// before they are destroyed.
ReadAhead::ReadAhead(std::vector<std::filesystem::path> files, std::int64_t firstFrame, std::int64_t endFrame)
    : m_ring(files.size() * kRingFrames * kPlaybackChannels),
      m_decoded(firstFrame),
      m_released(firstFrame),
      m_thread(&ReadAhead::decode, this, std::move(files), endFrame) {}

ReadAhead::~ReadAhead() {
    // Wakes a decoder that waits for room and makes it return; otherwise the join that follows
    // could wait forever.
    release(kNoEnd);
}

void ReadAhead::release(std::int64_t index) {
    m_released = index;
    m_released.notify_one();
}

void ReadAhead::decode(const std::vector<std::filesystem::path>& files, std::int64_t endFrame) {
    std::int64_t next = m_decoded;
    std::vector<Source> sources;
    sources.reserve(files.size());
    for (const std::filesystem::path& file : files)
        sources.emplace_back(file, next);

    while (next < endFrame) {
        // Blocks end at multiples of their size, so that none wraps around the ring.
        const std::int64_t wanted = std::min(kBlockFrames - next % kBlockFrames, endFrame - next);
        // Must come before the reads, which overwrite frames one ring length back.
        if (!waitForRoom(next + wanted))
            return;
        std::int64_t longest = 0;
        for (std::size_t file = 0; file < sources.size(); ++file) {
            const auto block = std::span(m_ring).subspan(offset(file, next), wanted * kPlaybackChannels);
            longest = std::max(longest, sources[file].read(block));
        }
        // Published only after every file has filled its part, so the reader never meets a
        // half-written block. If two files give 3000 and 1000 frames of 4096, `next` moves by 3000
        // and decoding ends there.
        m_decoded = next += longest;
        if (longest < wanted)
            break;
    }
    m_end = next;
}

bool ReadAhead::waitForRoom(std::int64_t upTo) const {
    std::int64_t released = m_released;
    // The ring holds 65536 frames, so decoding up to 69632 waits until frame 4096 is released. The
    // wait returns at once if the value has changed since it was loaded, so no release is missed.
    for (; upTo - released > kRingFrames; released = m_released)
        m_released.wait(released);
    return released != kNoEnd;
}
