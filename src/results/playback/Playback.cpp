/*
 * Turns requests about tracks into calls on one player, which holds all tracks in multitrack mode
 * and just the active one in single mode. A seek is first only noted, and reaches the player when
 * the seek timer fires or play or pause is requested. Switching tracks reopens the player, so the
 * position of the track being left is remembered here. Requests that are carried out end in
 * publish(), which also keeps the position timer running just as long as the player plays.
 */
#include "results/playback/Playback.h"

#include "media/Probe.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace {

constexpr auto kPositionInterval = 80ms;
constexpr auto kSeekDelay = 80ms;

/// A shorter seek is not worth the gap in the sound.
constexpr qint64 kSeekToleranceMs = 15;

/// A track that was left this close to either end is played from its start.
constexpr qint64 kEdgeMs = 20;

// A file that cannot be read is logged and adds nothing; with no readable length at all the result
// is 0.
qint64 longestDurationMs(const QStringList& paths) {
    double seconds = 0;
    for (const QString& path : paths) {
        try {
            seconds = std::max(seconds, media::Probe(path.toStdString()).duration_seconds.value_or(0));
        } catch (const media::Error& error) {
            qWarning("Cannot read the length of \"%s\": %s", qUtf8Printable(path), error.what());
        }
    }
    return qRound64(seconds * 1000);
}

} // namespace

Playback::Playback(SinkFactory openSink, QObject* parent) : QObject(parent), m_player(std::move(openSink)) {
    m_seekTimer.setSingleShot(true);
    m_seekTimer.setInterval(kSeekDelay);
    connect(&m_seekTimer, &QTimer::timeout, this, [this] {
        runPendingSeek();
        publish();
    });
    m_positionTimer.setInterval(kPositionInterval);
    connect(&m_positionTimer, &QTimer::timeout, this, &Playback::publish);
}

void Playback::load(Mode mode, const QStringList& paths, qint64 durationMs) {
    m_mode = mode;
    m_paths = paths;
    // Also true for an empty list, where both counts are 0.
    if (paths.count(QString()) == paths.size()) {
        qDebug("No playable WAV found (expected other.wav)");
        m_paths.clear();
    }
    // Set before open(), which hands this length to the player.
    m_durationMs = durationMs > 0 ? durationMs : longestDurationMs(m_paths);
    m_activeTrack = 0;
    m_rememberedPositions.assign(m_paths.size(), 0);
    // The seek names a track of the previous list. Its timer may still fire, but then finds
    // nothing to run.
    m_pendingSeek.reset();
    open(mode == Mode::Multitrack ? m_paths : m_paths.mid(0, 1));
    publish();
}

void Playback::unload() {
    m_paths.clear();
    m_pendingSeek.reset();
    m_player.close();
    publish();
}

void Playback::setPlaying(int track, bool playing) {
    // Run first, so that a track starts where the user has just put it, not where it was before.
    runPendingSeek();
    if (exists(track) && playing != isPlaying(track)) {
        // Read before anything moves. The player reports exactly the length at its end, because it
        // rounds milliseconds up to frames.
        const bool repeats = isActive(track) && m_player.positionMs() >= m_durationMs;
        activate(track);
        if (playing && repeats)
            m_player.seek(0);
        m_player.setPlaying(playing);
        if (playing && !repeats)
            emit playStarted();
    }
    publish();
}

void Playback::requestSeek(int track, qint64 positionMs) {
    if (!exists(track))
        return;
    m_pendingSeek = {track, std::clamp<qint64>(positionMs, 0, m_durationMs)};
    // Starting a running timer restarts it, so the sound moves 80 ms after the last request of a
    // burst.
    m_seekTimer.start();
    publish();
}

void Playback::setVolume(int track, double volume) {
    // The check on the track also keeps the index within the player's volumes, which throw when it
    // is out of range.
    if (m_mode == Mode::Multitrack && exists(track))
        m_player.setVolume(track, static_cast<float>(volume));
}

bool Playback::isPlaying(int track) const {
    return isActive(track) && m_player.isPlaying();
}

qint64 Playback::positionMs(int track) const {
    if (!exists(track))
        return 0;
    // A seek still waiting counts as the position already, or the display would jump back until
    // the timer fires.
    if (m_pendingSeek && (m_mode == Mode::Multitrack || m_pendingSeek->track == track))
        return m_pendingSeek->positionMs;
    return isActive(track) ? m_player.positionMs() : m_rememberedPositions[track];
}

void Playback::open(const QStringList& paths) {
    std::vector<std::filesystem::path> files;
    for (const QString& path : paths)
        files.emplace_back(path.toStdString());
    m_player.open(std::move(files), m_durationMs);
}

void Playback::activate(int track) {
    if (isActive(track))
        return;
    // Must come before open(), which puts the player back to 0.
    m_rememberedPositions[m_activeTrack] = m_player.positionMs();
    m_activeTrack = track;
    open({m_paths[track]});
    // With a length of 1000 ms, a track left at 21 or 979 resumes there; one left at 20 or 980
    // starts over.
    if (const qint64 leftAt = m_rememberedPositions[track]; leftAt > kEdgeMs && leftAt < m_durationMs - kEdgeMs)
        m_player.seek(leftAt);
}

void Playback::runPendingSeek() {
    if (!m_pendingSeek)
        return;
    const auto [track, targetMs] = *m_pendingSeek;
    m_pendingSeek.reset();

    // Read before activate(), since opening another track leaves the player paused.
    const bool wasPlaying = m_player.isPlaying();
    const bool toEnd = targetMs >= m_durationMs;
    activate(track);
    // From 1000 ms, a target of 1015 leaves the sound alone and 1016 moves it. The end is exempt,
    // as it must be reached exactly for the next play to count as a repeat.
    if (toEnd || std::abs(targetMs - m_player.positionMs()) > kSeekToleranceMs)
        m_player.seek(targetMs);
    m_player.setPlaying(wasPlaying && !toEnd);
}

void Playback::publish() {
    // The player stops by itself at the end; the next tick notices it here, stops the timer and
    // still announces the final position.
    if (!m_player.isPlaying())
        m_positionTimer.stop();
    else if (!m_positionTimer.isActive())
        m_positionTimer.start();
    emit changed();
}
