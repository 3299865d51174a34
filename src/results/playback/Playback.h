#pragma once

#include "results/playback/MixPlayer.h"

#include <QStringList>
#include <QTimer>

#include <optional>

/// What the result page plays, and where each of its tracks stands. Tracks are named by their index. GUI thread only.
class Playback : public QObject {
    Q_OBJECT

public:
    enum class Mode {
        Single,     ///< One track at a time, each with a position of its own.
        Multitrack, ///< All tracks as one mix: whichever is named stands for all.
    };

    explicit Playback(SinkFactory openSink, QObject* parent = nullptr);

    /// A track with an empty path is silent. A duration below 1 is taken from the files.
    void load(Mode mode, const QStringList& paths, qint64 durationMs);

    /// Falls silent, lets go of the files and ignores all requests until the next load.
    void unload();

    /// A track that has reached its end starts again.
    void setPlaying(int track, bool playing);

    /// The position shows at once; the sound follows when a burst of requests has paused.
    /// In single mode the track takes over from the one that is playing.
    void requestSeek(int track, qint64 positionMs);

    /// From 0 to 1. A single track always plays at 1.
    void setVolume(int track, double volume);

    bool isPlaying(int track) const;
    qint64 positionMs(int track) const;
    qint64 durationMs() const { return m_durationMs; }

signals:
    /// After each request, and every 80 ms while playing.
    void changed();

    /// The user has started or resumed a track, rather than repeated it.
    void playStarted();

private:
    struct Seek {
        int track;
        qint64 positionMs;
    };

    bool exists(int track) const { return track >= 0 && track < m_paths.size(); }
    bool isActive(int track) const { return m_mode == Mode::Multitrack || track == m_activeTrack; }
    void open(const QStringList& paths);
    void activate(int track);
    void runPendingSeek();
    void publish();

    MixPlayer m_player;
    Mode m_mode = Mode::Single;
    QStringList m_paths;
    qint64 m_durationMs = 0;
    int m_activeTrack = 0;
    std::vector<qint64> m_rememberedPositions;
    std::optional<Seek> m_pendingSeek;
    QTimer m_seekTimer;
    QTimer m_positionTimer;
};
