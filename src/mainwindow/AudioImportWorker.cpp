/*
 * Walks the chosen files and folders, probes each candidate and reports the result by signals. A
 * run walks the paths twice, first to count candidates for the progress total and then to process
 * them, and finally looks for names that are not valid text. The cancel flag is read between
 * files, so a cancel takes effect after the file in hand. finished() is emitted after a cancelled
 * run as well.
 */
#include "mainwindow/AudioImportWorker.h"

#include "app/CoverImagePath.h"
#include "app/TimeText.h"
#include "media/Probe.h"
#include "platform/NonTextNames.h"

#include <QDirIterator>
#include <QSaveFile>

namespace {

// Keeps a run over many small files from flooding the receiver with progress signals.
constexpr int kProgressIntervalMs = 50;

bool isImportable(const QString& path) {
    const QFileInfo file(path);
    return file.isFile() && (AudioImportWorker::isAudioFile(file) || AudioImportWorker::isVideoFile(file));
}

/// The picture's path; empty when it cannot be written.
QString saveCover(const QString& songPath, const std::string& picture) {
    // Writes to a temporary file that takes the final name on commit(), so a failed write leaves
    // an earlier picture as it was.
    QSaveFile file(coverImagePath(songPath));
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(QByteArray::fromStdString(picture)) > 0;
    return saved && file.commit() ? file.fileName() : QString();
}

} // namespace

bool probeImportedFile(const QString& path, AudioInfo& info) {
    try {
        const media::FileInfo file = media::Probe(path.toStdString());
        // FFmpeg opens an empty or damaged file on the strength of its suffix, and then finds no sound in it.
        if (!file.audio || file.audio->format.sample_rate <= 0)
            return false;
        info.filePath = path;
        info.title = QString::fromStdString(file.title);
        // The fraction is cut off: 185.9 seconds become "03:05".
        if (file.duration_seconds)
            info.duration = formatClockTime(static_cast<int>(*file.duration_seconds));
        // A cover that cannot be saved leaves coverPath empty; the file is still accepted.
        if (!file.cover.empty())
            info.coverPath = saveCover(path, file.cover);
        return true;
    } catch (const media::Error&) {
        return false;
    }
}

// Keep these in lower case, as a file's suffix is lowered before the comparison.
QStringList AudioImportWorker::audioSuffixes() {
    return {"mp3", "m4a", "flac", "wav", "ogg", "aiff"};
}

QStringList AudioImportWorker::videoSuffixes() {
    return {"mp4", "mov"};
}

// "mp4" and "mov" give "Files(*.mp4 *.mov )".
QString AudioImportWorker::fileDialogFilter(const QStringList& suffixes) {
    QString patterns;
    for (const QString& suffix : suffixes)
        patterns += "*." + suffix + ' ';
    return QString("Files(%1)").arg(patterns);
}

bool AudioImportWorker::isAudioFile(const QFileInfo& file) {
    return audioSuffixes().contains(file.suffix().toLower());
}

bool AudioImportWorker::isVideoFile(const QFileInfo& file) {
    return videoSuffixes().contains(file.suffix().toLower());
}

void AudioImportWorker::processFiles(const QStringList& fileNames) {
    resetCancel();
    // Goes by suffix without opening anything, so the total can exceed the number of files
    // accepted in the end.
    const int total = countImportableFiles(fileNames);
    int count = 0;
    forEachFile(fileNames, [&](const QString& path) { processPath(path, count, total); });
    reportNonTextNames(fileNames);
    emit finished();
}

/// The walk by name cannot reach these, nor could anything after it open them.
void AudioImportWorker::reportNonTextNames(const QStringList& paths) {
    for (const QString& path : paths) {
        // Only folders are searched; a file chosen directly has already been through
        // processPath().
        if (!QFileInfo(path).isDir())
            continue;
        // The cancel flag is handed over as a callback, since this search does not go through
        // forEachFile().
        const auto files = platform::FilesWithNonTextNames(QFile::encodeName(path).toStdString(),
                                                           [this] { return m_cancelled.load(); });
        for (const auto& file : files)
            emit unsupportedFileEncountered(QFile::decodeName(file.c_str()));
    }
}

/// Ends early on a cancel. Hidden entries are left out and linked folders are not entered, so a cycle does no harm.
void AudioImportWorker::forEachFile(const QStringList& paths, const std::function<void(const QString&)>& visit) const {
    for (const QString& path : paths) {
        if (m_cancelled)
            return;
        // Anything that is not a folder is visited, even a path that does not exist, so that
        // processPath() can report it.
        if (!QFileInfo(path).isDir()) {
            visit(path);
            continue;
        }
        // The flag is tested before hasNext(), so a cancel also ends the walk within a large
        // folder.
        for (QDirIterator entry(path, QDir::Files, QDirIterator::Subdirectories); !m_cancelled && entry.hasNext();)
            visit(entry.next());
    }
}

int AudioImportWorker::countImportableFiles(const QStringList& paths) const {
    int count = 0;
    forEachFile(paths, [&](const QString& path) { count += isImportable(path) ? 1 : 0; });
    return count;
}

void AudioImportWorker::processPath(const QString& path, int& count, int total) {
    AudioInfo info;
    // The cheap suffix test comes first, so other files in a folder are never opened. Both kinds
    // of refusal are reported alike.
    if (!isImportable(path) || !probeImportedFile(path, info)) {
        emit unsupportedFileEncountered(path);
        return;
    }
    emit fileProcessed(info);
    ++count;
    // The clock is invalid until its first start, so the first accepted file is reported at once.
    // After that a signal needs more than 50 ms since the last one. Refused files return earlier
    // and neither count nor report.
    if (!m_progressClock.isValid() || m_progressClock.hasExpired(kProgressIntervalMs)) {
        emit progressUpdated(path, count, total);
        m_progressClock.start();
    }
}
