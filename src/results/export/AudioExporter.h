#pragma once

#include "platform/HeldFolder.h"
#include "tasks/AudioDealInfo.h"

#include <QMap>
#include <QStringList>

#include <future>
#include <optional>

struct AudioExportOptions;
struct ExportTarget;

/// All that an export needs, by value, so that it can run on any thread.
struct ExportRequest {
    std::optional<AudioDealInfo> record;
    int modelType = 0;
    QString saveFolder;

    /// The one track that `exportTrack` writes.
    QString trackLabel;
    QString trackPath;

    /// Percent by SixStem::volumeKey; a stem that is not listed is mixed at 100.
    QMap<QString, int> volumes;

    /// Where these are empty or 0, the settings apply.
    QString format;
    int sampleRate = 0;
    int bitDepth = 0;
};

/// Names the exported files and writes them into the song's folder below the save folder.
/// `outPath` is set on success and `error`, translated, on failure; either may be null.
class AudioExporter {
public:
    explicit AudioExporter(ExportRequest request) : m_request(std::move(request)) {}

    // `outPath` is the file.
    bool exportTrack(QString* outPath, QString* error) const;
    bool exportMix(QString* outPath, QString* error) const;

    // `outPath` is the song's folder. The first failure ends the run; the files before it stay.
    bool exportAllTracks(QString* outPath, QString* error) const;
    bool exportStems(const QStringList& stemKeys, QString* outPath, QString* error) const;

private:
    struct Track {
        QString label;
        QString path;
    };

    bool exportTrackList(const QList<Track>& tracks, QString* outPath, QString* error) const;
    bool exportFile(const Track& track, QString* outPath, QString* error) const;
    bool chooseTarget(const QString& label, ExportTarget* target, QString* error) const;
    /// Makes the song's folder where it is missing and opens it, once for the whole export: the first of "<song>",
    /// "<song> (1)" and on that is a folder of the user's own that no other user may change. False when none is, or
    /// when a folder made in the save folder would be open to others.
    bool openSongFolder() const;

    /// The written file (the song's folder for an empty name) where it is now, should someone have moved the folder.
    QString savedPath(const QString& written) const;
    /// A track made at another rate than the export's would be resampled to a frame more or fewer than the song has
    /// at that rate: it takes the song's length instead. The track tells it, as the separation read the song, whatever
    /// became of the song's file since; it is worked out on a thread of its own while the export runs. None where the
    /// rates agree; 0 where the track cannot be decoded.
    std::shared_future<qint64> songFramesFor(const QString& trackPath, const AudioExportOptions& options) const;
    QString sourcePath() const;
    QString songName() const;
    QString targetExtension() const;
    AudioExportOptions chosenOptions() const;
    bool followsSourceFormat() const;

    ExportRequest m_request;
    /// Each file of the export goes into the folder so opened, whatever is put at its path meanwhile; a link in its
    /// place when it is opened fails the export.
    mutable std::optional<platform::HeldFolder> m_songFolder;
};
