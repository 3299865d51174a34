/*
 * Requests and the audio thread meet in one state behind a mutex. A request rewrites that state
 * and raises its counters; the thread copies it, works on files and device without the lock, then
 * writes back the position reached. The counters say how much to rebuild: the mixer and its sink
 * after any counted change, the decoded audio only after a jump.
 */
#include "results/playback/MixPlayer.h"

#include "results/playback/Mixer.h"
#include "results/playback/ReadAhead.h"

#include <algorithm>
#include <utility>

using namespace std::chrono_literals;

namespace {

constexpr auto kFeedInterval = 5ms;

/// Rounded up, so that the way back gives the same milliseconds.
std::int64_t framesOf(std::int64_t ms) {
    // At 44100 frames a second, 1 ms becomes 45 frames and reads back as 1 ms; 44 frames would
    // read back as 0.
    return (ms * kPlaybackRate + 999) / 1000;
}

} // namespace

/// What the audio thread owns. The decoded audio outlives a pause, so that playing resumes at once.
struct MixPlayer::Stream {
    // Declared before `mixer`, which keeps a reference to it, and so destroyed after it.
    std::unique_ptr<ReadAhead> input;
    std::unique_ptr<Mixer> mixer;
    unsigned jumps = 0;
    unsigned changes = 0;
};

MixPlayer::MixPlayer(SinkFactory openSink) : m_openSink(std::move(openSink)), m_thread(&MixPlayer::run, this) {}

template <class Change> void MixPlayer::change(Change apply) {
    const std::lock_guard lock(m_mutex);
    apply();
    ++m_state.changes;
    m_changed.notify_one();
}

MixPlayer::~MixPlayer() {
    change([&] { m_state.quitting = true; });
}

void MixPlayer::open(std::vector<std::filesystem::path> files, std::int64_t lengthMs) {
    change([&] {
        // Sized before the move below empties `files`; the mixer looks volumes up by file index.
        m_state.volumes.assign(files.size(), 1);
        m_state.files = std::move(files);
        m_state.frame = 0;
        m_state.endFrame = framesOf(lengthMs);
        m_state.playing = false;
        ++m_state.jumps;
    });
}

void MixPlayer::setPlaying(bool playing) {
    // isPlaying() has let go of the mutex before change() takes it. A request that alters nothing
    // is dropped, as a counted change would replace the sink and interrupt the sound.
    if (playing != isPlaying())
        change([&] { m_state.playing = playing && !m_state.files.empty(); });
}

void MixPlayer::seek(std::int64_t positionMs) {
    change([&] {
        m_state.frame = std::clamp<std::int64_t>(framesOf(positionMs), 0, m_state.endFrame);
        m_state.playing = m_state.playing && m_state.frame < m_state.endFrame;
        ++m_state.jumps;
    });
}

void MixPlayer::setVolume(std::size_t file, float volume) {
    // Not counted as a change: the feeding loop copies the volumes on its next pass and glides to
    // them, with no new sink.
    const std::lock_guard lock(m_mutex);
    m_state.volumes.at(file) = volume;
}

bool MixPlayer::isPlaying() const {
    const std::lock_guard lock(m_mutex);
    return m_state.playing;
}

std::int64_t MixPlayer::positionMs() const {
    const std::lock_guard lock(m_mutex);
    return m_state.frame * 1000 / kPlaybackRate;
}

void MixPlayer::run() {
    Stream stream;
    State wanted;
    const auto isStale = [&] { return m_state.changes != wanted.changes; };

    std::unique_lock lock(m_mutex);
    while (!m_state.quitting) {
        wanted = m_state;
        lock.unlock();
        follow(stream, wanted);
        const std::int64_t heard = stream.mixer ? stream.mixer->feed(wanted.volumes) : 0;
        lock.lock();

        if (!stream.mixer) {
            m_changed.wait(lock, isStale);
        } else if (isStale()) {
            // `heard` belongs to the state before the request, and storing it would undo a seek.
            continue;
        } else if (heard < stream.input->end()) {
            // Position and release move together, so the ring still holds all that a resume from
            // `m_state.frame` needs.
            stream.input->release(m_state.frame = heard);
            m_changed.wait_for(lock, kFeedInterval, isStale);
        } else {
            m_state.frame = m_state.endFrame;
            m_state.playing = false;
            // With both counters raised, the next follow() drops the mixer and the input, and the
            // thread then sleeps until a request comes.
            ++m_state.jumps;
            ++m_state.changes;
        }
    }
    lock.unlock();
}

/// Each change gets a new sink, so that nothing queued before it is heard.
void MixPlayer::follow(Stream& stream, const State& wanted) const {
    if (std::exchange(stream.changes, wanted.changes) == wanted.changes)
        return;
    stream.mixer.reset();
    if (std::exchange(stream.jumps, wanted.jumps) != wanted.jumps)
        stream.input.reset();
    if (!wanted.playing)
        return;
    if (!stream.input)
        stream.input = std::make_unique<ReadAhead>(wanted.files, wanted.frame, wanted.endFrame);
    stream.mixer = std::make_unique<Mixer>(*stream.input, wanted.frame, wanted.volumes, m_openSink());
}
