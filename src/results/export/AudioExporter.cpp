/*
 * Turns one export request into files in a song's folder. The public methods collect the tracks
 * that exist on disk, and each file then gets its options, a frame count where rates differ, and a
 * target before the transcoder writes it. The song's folder is opened when the first target is
 * chosen and kept in m_songFolder, which the later files share. The path handed back is read only
 * after the writing, since the writer may have taken another name than the one chosen.
 */
#include "results/export/AudioExporter.h"

#include "app/Config.h"
#include "app/Files.h"
#include "platform/DraftFile.h"
#include "platform/Folders.h"
#include "results/export/ExportFileNames.h"
#include "results/export/SixStems.h"
#include "results/export/Transcoder.h"
#include "tasks/ModelTypeInfo.h"
#include "tasks/Refusal.h"

#include <QDir>

#include <algorithm>
#include <system_error>

namespace {

constexpr unsigned kSongFolderRights = 0755;

// Its constant true lets it end a chain of &&, so outPath is set only when every step before it
// has succeeded.
bool deliver(QString* outPath, const QString& path) {
    if (outPath)
        *outPath = path;
    return true;
}

QString noTaskText() {
    return QObject::tr("No audio task is available.");
}

QString noStemsText() {
    return QObject::tr("No stem files are available for download.");
}

// Keeps the order of kSixStems. The first stem that goes into the mix gives it its channel count.
QList<SixStem> existingStems(const AudioDealInfo& record) {
    QList<SixStem> stems;
    for (const SixStem& stem : kSixStems) {
        if (isExistingFile(record.*stem.path))
            stems.append(stem);
    }
    return stems;
}

} // namespace

bool AudioExporter::exportTrack(QString* outPath, QString* error) const {
    if (!isExistingFile(m_request.trackPath))
        return refuse(error, QObject::tr("Source file not found."));
    return exportFile({m_request.trackLabel, m_request.trackPath}, outPath, error);
}

bool AudioExporter::exportMix(QString* outPath, QString* error) const {
    if (!m_request.record)
        return refuse(error, noTaskText());
    const QList<SixStem> stems = existingStems(*m_request.record);
    // An empty volume map is refused, while a map that lacks only some keys goes on with 100 for
    // those.
    if (stems.isEmpty() || m_request.volumes.isEmpty())
        return refuse(error, QObject::tr("No stem files are available for mix export."));

    QList<MixInput> inputs;
    for (const SixStem& stem : stems) {
        // The percentage is capped at 100, so no stem is amplified: 150 gives a gain of 1.0 and 40
        // gives 0.4. At 0 or below the stem is left out and never decoded, so it adds nothing to
        // the length of the mix either.
        if (const int percent = std::min(m_request.volumes.value(stem.volumeKey, 100), 100); percent > 0)
            inputs.append({*m_request.record.*stem.path, percent / 100.0});
    }
    if (inputs.isEmpty())
        return refuse(error, QObject::tr("All track volumes are set to 0."));

    AudioExportOptions options = chosenOptions();
    // One track stands for the length of the whole mix. front() needs the check for empty inputs
    // above.
    options.frames = songFramesFor(inputs.front().path, options);
    ExportTarget target;
    return chooseTarget("Mix", &target, error) && mixAudioFiles(inputs, target, options, error) &&
           deliver(outPath, savedPath(target.path));
}

bool AudioExporter::exportAllTracks(QString* outPath, QString* error) const {
    if (!m_request.record)
        return refuse(error, noTaskText());
    QList<Track> tracks;
    // The model type decides which fields of the record are looked at. A file that is missing is
    // skipped and fails the export only when no track is left.
    for (const ModelStemInfo& stem : modelTypeInfo(m_request.modelType).stems) {
        if (const QString& path = *m_request.record.*stem.recordPathField; isExistingFile(path))
            tracks.append({stem.label, path});
    }
    return exportTrackList(tracks, outPath, error);
}

bool AudioExporter::exportStems(const QStringList& stemKeys, QString* outPath, QString* error) const {
    if (!m_request.record)
        return refuse(error, noStemsText());
    const QList<SixStem> stems = existingStems(*m_request.record);
    QList<Track> tracks;
    // The files follow the order of the keys. " Drums " matches "drums", a key that matches no
    // existing stem is passed over, and a key given twice is written twice, the second time under
    // a numbered name.
    for (const QString& key : stemKeys) {
        for (const SixStem& stem : stems) {
            if (key.trimmed().toLower() == stem.key)
                tracks.append({stem.fileLabel, *m_request.record.*stem.path});
        }
    }
    return exportTrackList(tracks, outPath, error);
}

bool AudioExporter::exportTrackList(const QList<Track>& tracks, QString* outPath, QString* error) const {
    if (tracks.isEmpty())
        return refuse(error, noStemsText());
    // The single paths are dropped because the caller gets the folder. By the time savedPath runs,
    // at least one track has been through chooseTarget, so the folder is open.
    const auto exportOne = [&](const Track& track) { return exportFile(track, nullptr, error); };
    return std::ranges::all_of(tracks, exportOne) && deliver(outPath, savedPath({}));
}

bool AudioExporter::exportFile(const Track& track, QString* outPath, QString* error) const {
    AudioExportOptions options = chosenOptions();
    if (followsSourceFormat()) {
        AudioProbeInfo source;
        if (!probeAudioFile(sourcePath(), &source, error))
            return false;
        // Replaces the whole struct, so frames must be set after it. A source whose rate is
        // reported as 0 keeps the requested rate, while depth and bit rate come from the source.
        options = {source.sampleRate > 0 ? source.sampleRate : options.sampleRate, source.bitDepth, source.bitRate};
    }
    options.frames = songFramesFor(track.path, options);
    ExportTarget target;
    return chooseTarget(track.label, &target, error) && transcodeAudioFile(track.path, target, options, error) &&
           deliver(outPath, savedPath(target.path));
}

bool AudioExporter::chooseTarget(const QString& label, ExportTarget* target, QString* error) const {
    if (!openSongFolder() || !m_songFolder)
        return refuse(error, QObject::tr("Failed to create the download folder."));
    // Copied, not moved, so that the exporter still holds the folder for its next file.
    target->folder = m_songFolder;
    const QString safeLabel = sanitizeFileName(label);
    // A label of only dots and spaces becomes empty and gives "<song>_Track".
    const QString baseName = songName() + '_' + (safeLabel.isEmpty() ? "Track" : safeLabel);
    // Another writer may take the name before the file is finished; the next free number is as good.
    target->nextFreePath = [folder = QString::fromStdString(m_songFolder->Path().string()), baseName,
                            extension = targetExtension()] { return uniqueFilePath(folder, baseName, extension); };
    target->path = target->nextFreePath();
    return !target->path.isEmpty() || refuse(error, QObject::tr("No free file name is left in the download folder."));
}

bool AudioExporter::openSongFolder() const {
    // The name search and the sweep run once per exporter when they succeed. After a failure
    // nothing is stored, so the next call tries again.
    if (m_songFolder)
        return true;
    if (!ensureDir(m_request.saveFolder))
        return false;
    std::optional<platform::HeldFolder> saveFolder;
    try {
        saveFolder.emplace(m_request.saveFolder.toStdString(), platform::HeldFolder::LinkInPlace::kFollowed);
    } catch (const std::system_error&) {
        // The constructor throws when it fails; here that becomes the same plain false as the
        // other failures.
        return false;
    }
    // A folder of someone else's, or one that others may reach and write, stays as it is: she could take or read what
    // is written there, or have the sweep below remove files of hers. The song takes the next free name instead, as a
    // file does, and so it does where the drive takes no folder of its name (NTFS refuses "AUX" and its kin).
    for (int number = 0; number <= kLastFileNumber; ++number) {
        // Runs from "Song" through "Song (1)" to "Song (9999)", 10000 names at most.
        const QString name = numberedName(songName(), number);
        platform::OwnFolder found = platform::OpenOwnFolderIn(*saveFolder, name.toStdString(), kSongFolderRights);
        const QString folder = QDir(m_request.saveFolder).filePath(name);
        if (found.outcome == platform::OwnFolder::kOwn && found.folder) {
            // Drafts of an export that was killed, or crashed, in this folder.
            platform::RemoveAbandonedDrafts(*found.folder);
            // Must follow the sweep, which still needs found.folder.
            m_songFolder = std::move(found.folder);
            return true;
        }
        // Only these two outcomes lead on to the next number. Any other ends the search at once.
        const bool passed =
            found.outcome == platform::OwnFolder::kNotUsers || found.outcome == platform::OwnFolder::kNameRefused;
        // She may have taken every name: one line for the first, and one for the last.
        if (!passed || number == 0 || number == kLastFileNumber)
            qWarning("Export: not into \"%s\": %s", qUtf8Printable(folder), found.reason.c_str());
        if (!passed)
            return false;
    }
    return false;
}

QString AudioExporter::savedPath(const QString& written) const {
    if (!m_songFolder)
        return written;
    const QString folder = QString::fromStdString(m_songFolder->PathNow().string());
    // Only the file name of the written path is kept: "/a/Song/Song_Mix.wav" becomes
    // "/b/Song/Song_Mix.wav" once the folder has moved to "/b/Song".
    return written.isEmpty() ? folder : QDir(folder).filePath(QFileInfo(written).fileName());
}

std::shared_future<qint64> AudioExporter::songFramesFor(const QString& trackPath,
                                                        const AudioExportOptions& options) const {
    // Resolves 0 to the setting just as writeMix does, so that the comparison uses the rate the
    // file will really have.
    const int rate = options.sampleRate > 0 ? options.sampleRate : exportSampleRateSetting();
    AudioProbeInfo track;
    // An empty future tells the writer to keep the decoded length. A failed probe is not reported
    // here, as the writer opens the track itself. For an export at 48000, a track at 44100 gets a
    // count and one at 48000 does not.
    if (!m_request.record || !probeAudioFile(trackPath, &track, nullptr) || track.sampleRate == rate)
        return {};
    return songFramesSoon(trackPath, sourcePath(), rate);
}

QString AudioExporter::sourcePath() const {
    return m_request.record ? m_request.record->file_path : QString();
}

QString AudioExporter::songName() const {
    return songNameOf(sourcePath());
}

// Tries the source's suffix where it is followed, then the request, then the setting. A source
// "a.flac" with a request of " MP3 " gives "mp3". The setting is read only when the request is
// empty, so a request of "ogg" ends as "wav".
QString AudioExporter::targetExtension() const {
    QString format = followsSourceFormat() ? QFileInfo(sourcePath()).suffix().toLower() : QString();
    if (!isExportFormat(format))
        format = m_request.format.trimmed().toLower();
    if (format.isEmpty())
        format = Config::instance()->getSettingDownloadFormat().trimmed().toLower();
    return isExportFormat(format) ? format : "wav";
}

// The rate may stay 0, which the writer resolves later. The depth is resolved here because the
// writer takes anything below 24 as 16 and would never look at the setting.
AudioExportOptions AudioExporter::chosenOptions() const {
    return {.sampleRate = m_request.sampleRate,
            .bitDepth = m_request.bitDepth > 0 ? m_request.bitDepth : exportBitDepthSetting()};
}

// The record is required because the source's path comes from it.
bool AudioExporter::followsSourceFormat() const {
    return m_request.modelType == ModelType::NoiseRemover && m_request.record;
}
