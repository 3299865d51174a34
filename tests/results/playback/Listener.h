#pragma once

#include "results/playback/AudioSink.h"
#include "support/Qt.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace test {

/// Stands where the loudspeaker would. Time passes only when the test listens, and what is still queued in a sink when
/// it is closed is never heard.
class Listener {
public:
    SinkFactory sinks() {
        return [this] { return std::make_unique<Sink>(*this); };
    }

    /// The next frames; fewer when the sink is closed first.
    std::vector<float> listen(std::size_t frames) {
        std::vector<float> heard;
        const std::size_t wanted = frames * kPlaybackChannels;
        const bool inTime = waitUntil([&] {
            const std::lock_guard lock(m_mutex);
            if (m_opened == m_outdated)
                return false;
            const auto count = static_cast<std::ptrdiff_t>(std::min(wanted - heard.size(), m_queue.size()));
            heard.insert(heard.end(), m_queue.begin(), m_queue.begin() + count);
            m_queue.erase(m_queue.begin(), m_queue.begin() + count);
            return heard.size() == wanted || !m_open;
        });
        return inTime ? heard : std::vector<float>();
    }

    /// From now on only a new sink is listened to.
    void expectNewSink() {
        const std::lock_guard lock(m_mutex);
        m_outdated = m_opened;
    }

    bool isOpen() const {
        const std::lock_guard lock(m_mutex);
        return m_open;
    }

    int sinksOpened() const {
        const std::lock_guard lock(m_mutex);
        return m_opened;
    }

private:
    class Sink : public AudioSink {
    public:
        explicit Sink(Listener& listener) : m_listener(listener) {
            const std::lock_guard lock(m_listener.m_mutex);
            m_listener.m_open = true;
            ++m_listener.m_opened;
        }

        ~Sink() override {
            const std::lock_guard lock(m_listener.m_mutex);
            m_listener.m_open = false;
            m_listener.m_queue.clear();
        }

        std::int64_t queuedFrames() override {
            const std::lock_guard lock(m_listener.m_mutex);
            return std::ssize(m_listener.m_queue) / kPlaybackChannels;
        }

        /// Like a real device, it does not always take all that it is offered.
        std::int64_t write(std::span<const float> samples) override {
            const auto taken = samples.first(std::min<std::size_t>(samples.size(), 3001 * kPlaybackChannels));
            const std::lock_guard lock(m_listener.m_mutex);
            m_listener.m_queue.insert(m_listener.m_queue.end(), taken.begin(), taken.end());
            return std::ssize(taken) / kPlaybackChannels;
        }

    private:
        Listener& m_listener;
    };

    mutable std::mutex m_mutex;
    std::vector<float> m_queue;
    bool m_open = false;
    int m_opened = 0;
    int m_outdated = 0;
};

} // namespace test
