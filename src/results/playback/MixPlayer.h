#pragma once

#include "results/playback/AudioSink.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

/// Plays files together, on one clock and through one stream, each at its own volume.
///
/// A call only states what is wanted and returns at once; the audio thread follows. For the caller, a seek or a pause
/// has therefore happened when the call returns, and there is nothing to wait for.
class MixPlayer {
public:
    explicit MixPlayer(SinkFactory openSink);
    ~MixPlayer();

    /// Paused at the start, at full volume. Playing stops after `lengthMs` even where the files go on.
    void open(std::vector<std::filesystem::path> files, std::int64_t lengthMs);
    void close() { open({}, 0); }

    void setPlaying(bool playing);
    void seek(std::int64_t positionMs);

    /// From 0 to 1.
    void setVolume(std::size_t file, float volume);

    /// Turns false by itself at the end, where the position is the length even if the files fall short of it.
    bool isPlaying() const;

    /// Of what is being heard.
    std::int64_t positionMs() const;

private:
    struct Stream;

    struct State {
        std::vector<std::filesystem::path> files;
        std::vector<float> volumes;
        std::int64_t frame = 0;
        std::int64_t endFrame = 0;
        bool playing = false;
        bool quitting = false;
        unsigned jumps = 0;   ///< Counts what makes the decoded audio useless: opening and seeking.
        unsigned changes = 0; ///< Counts the jumps, the starts and the pauses.
    };

    template <class Change> void change(Change apply);
    void run();
    void follow(Stream& stream, const State& wanted) const;

    const SinkFactory m_openSink;
    mutable std::mutex m_mutex; ///< Never held while a file or the device is touched.
    std::condition_variable m_changed;
    State m_state;
    std::jthread m_thread;
};
