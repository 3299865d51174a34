/*
 * Keeps a song's record, its database row and its result files in step while tasks are created,
 * completed and deleted. The change is made on a copy of the record, written to the database, and
 * only then assigned to the cached record that callers hold pointers to, so that a failed write
 * leaves memory as it was. A batch caches records before its transaction has ended, and so undoes
 * a failed slice itself. Deleting a task removes files only after the write, and folders of
 * replaced results are merely marked for a later start.
 */
#include "mainwindow/TaskRecords.h"

#include "mainwindow/AudioInfo.h"
#include "tasks/ModelType.h"
#include "tasks/ModelTypeInfo.h"
#include "tasks/OutputFolders.h"
#include "tasks/ResultFiles.h"
#include "tasks/SonaroDatabase.h"

#include <QDateTime>
#include <QDir>
#include <QSet>

#include <algorithm>
#include <optional>

namespace {

/// By where both really are, whatever links and ".." lead there.
bool liesBelow(const QString& path, const QString& folder) {
    // A canonical path is empty for what does not exist, so a missing file or folder lies below
    // nothing. The added slash keeps /out/task10 from counting as below /out/task1, and a folder
    // from counting as below itself.
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    return !realFolder.isEmpty() && QFileInfo(path).canonicalFilePath().startsWith(realFolder + '/');
}

/// Clears the result fields of the modes and returns what they held.
QStringList takeResultPaths(AudioDealInfo& record, int modelTypes) {
    QStringList paths;
    for (const int modelType : modelTypesInMask(modelTypes)) {
        for (const ModelStemInfo& stem : modelTypeInfo(modelType).stems)
            paths << std::exchange(record.*stem.recordPathField, {});
    }
    paths.removeAll({});
    return paths;
}

bool holdsASong(const QString& folder) {
    bool found = false;
    SonaroDatabase::instance()->forEachRecord(
        [&](const AudioDealInfo& record) { found = found || liesBelow(record.file_path, folder); });
    return found;
}

/// Leaves the folders of results that a new run has replaced to the sweep at the next start: until then the result
/// page or an export may still be reading them.
void retireReplacedResults(AudioDealInfo before, int modelType, const QString& outputDir) {
    // The record came by value, so emptying its fields below leaves the live one alone. Several
    // stems in one folder give one entry in the set.
    QSet<QString> folders;
    // The six-stem modes share their results, so a run of one of them replaces what any of them
    // had stored.
    const int modelTypes = usesSixStemModel(modelType) ? ModelType::SixStemModes : modelType;
    for (const QString& path : takeResultPaths(before, modelTypes))
        folders << QFileInfo(path).absolutePath();
    for (const QString& folder : std::as_const(folders)) {
        if (liesBelow(folder, sdkOutputRoot()) && QDir(folder) != QDir(outputDir) && !holdsASong(folder))
            writeIncompleteMarker(folder);
    }
}

/// Clears the result fields that deleting the mode's task takes with it, and returns what they held: none while
/// another task of the song shares them.
QStringList takeDeletedResults(AudioDealInfo& record, int modelType) {
    // The mask leaves out the mode being deleted: with two six-stem tasks the first deletion takes
    // no results, and the second takes them all.
    const bool shared = usesSixStemModel(modelType);
    if (shared && record.hasModelType(ModelType::SixStemModes & ~modelType))
        return {};
    return takeResultPaths(record, shared ? ModelType::SixStemModes : modelType);
}

/// Only a folder below the task output root goes with all that is in it; the song itself is never touched.
void removeResults(const QStringList& paths, const QString& song, bool shared) {
    const QString root = sdkOutputRoot();
    for (const QString& path : paths) {
        const QFileInfo file(path);
        // Results may stand where the song does, and a result field may even name the song's own
        // file, which has to survive.
        if (file.isFile() && file != QFileInfo(song))
            QFile::remove(path);
        const QString folder = file.absolutePath();
        // This also skips the remaining stems of a folder that an earlier round has already
        // deleted, since a folder that is gone lies below nothing.
        if (!liesBelow(folder, root))
            continue;
        // A six-stem folder goes whole unless the song is in it. Any other folder goes in the
        // round that removes its last file; until then rmdir fails and changes nothing.
        if (shared && !liesBelow(song, folder))
            removeOutputDir(folder);
        else
            QDir().rmdir(folder); // Only when it is empty.
    }
}

/// The names of the root's subfolders that hold a song's result, or the song itself, at any depth.
QSet<QString> namedFolders(const QString& root) {
    QSet<QString> names;
    const QString prefix = QDir::cleanPath(QDir::fromNativeSeparators(root)) + '/';
    const auto note = [&](const QString& path) {
        if (path.isEmpty())
            return;
        const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
        // Compares text, not real paths, so a result whose file is missing still names its folder.
        // With the root /out, /out/a/b/x.wav gives "a", while /out/x.wav, which has no subfolder,
        // gives nothing.
        if (clean.startsWith(prefix) && clean.indexOf('/', prefix.size()) > prefix.size())
            names << clean.mid(prefix.size()).section('/', 0, 0);
    };
    SonaroDatabase::instance()->forEachRecord([&](const AudioDealInfo& record) {
        note(record.file_path);
        // Goes through every mode, not just those in the record's task flags, so that a path left
        // in any result field protects its folder.
        for (const int modelType : modelTypesInMask(~0)) {
            for (const ModelStemInfo& stem : modelTypeInfo(modelType).stems)
                note(record.*stem.recordPathField);
        }
    });
    return names;
}

} // namespace

void sweepTaskFolders(bool listSetAside) {
    const QString root = sdkOutputRoot();
    const QSet<QString> named = namedFolders(root);
    if (!listSetAside && SonaroDatabase::instance()->isReadWhole())
        sweepOutputDirs(root, named);
}

AudioDealInfo* findSong(int audioId) {
    return SonaroDatabase::instance()->findRecordById(audioId);
}

std::vector<TaskListEntry> storedTasks() {
    std::vector<TaskListEntry> entries;
    SonaroDatabase::instance()->forEachRecord([&](const AudioDealInfo& record) {
        for (const int modelType : modelTypesInMask(static_cast<int>(record.task_flags)))
            entries.push_back({orderValueForType(record, modelType), {record.id, modelType}});
    });
    // Equal order values are settled by song id and then by mode, so the list comes out the same
    // each time.
    std::sort(entries.begin(), entries.end());
    return entries;
}

qint64 newTaskOrderBase(int count) {
    const std::vector<TaskListEntry> entries = storedTasks();
    // The entries ascend, so this finds the smallest real order value; 0 or less counts as having
    // none.
    const auto first = std::find_if(entries.begin(), entries.end(), [](const auto& entry) { return entry.order > 0; });
    // With 1000 as the smallest value and three new tasks the base is 997, and they take 997 to
    // 999. A count of 0 still gives 999, below every stored positive value.
    return (first == entries.end() ? QDateTime::currentMSecsSinceEpoch() : first->order) - std::max(1, count);
}

bool hasStoredTask(const QString& filePath, int modelType) {
    const AudioDealInfo* record = SonaroDatabase::instance()->findRecordByPath(filePath);
    return record && record->hasModelType(modelType);
}

AudioDealInfo* storeNewTask(const AudioInfo& song, int modelType, qint64 order) {
    SonaroDatabase* database = SonaroDatabase::instance();
    AudioDealInfo* known = database->findRecordByPath(song.filePath);
    AudioDealInfo record;
    if (known) {
        record = *known;
    } else {
        record.file_path = song.filePath;
        record.title = song.title;
        record.duration = song.duration;
        record.cover = song.coverPath;
    }
    record.addModelType(modelType);
    record.setModelOrder(modelType, order);
    if (!database->upsertRecord(&record))
        return nullptr;

    // Assigned in place, so that pointers to the known record stay valid.
    if (known) {
        *known = record;
        return known;
    }
    auto* added = new AudioDealInfo(record);
    database->cacheRecord(added);
    return added;
}

NewTaskBatch::NewTaskBatch(QList<AudioInfo> songs, int modelType) : m_songs(std::move(songs)), m_modelType(modelType) {}

std::vector<AudioDealInfo*> NewTaskBatch::storeSlice(int songCount) {
    SonaroDatabase* database = SonaroDatabase::instance();
    if (!m_nextOrder) {
        const auto isNew = [&](const AudioInfo& song) { return !hasStoredTask(song.filePath, m_modelType); };
        // Songs that already have the task need no value. A path listed twice is counted twice but
        // uses one value, which only leaves a gap.
        m_nextOrder = newTaskOrderBase(static_cast<int>(std::ranges::count_if(m_songs, isNew)));
    }
    const QList<AudioInfo> slice = m_songs.mid(m_nextSong, songCount);
    // Moves on before anything is written: a slice that fails is not tried again, and `done` still
    // becomes true.
    m_nextSong += slice.size();

    std::vector<AudioDealInfo*> tasks;
    std::vector<std::pair<QString, std::optional<AudioDealInfo>>> before;
    const bool stored = database->writeTogether([&] {
        for (const AudioInfo& song : slice) {
            AudioDealInfo* known = database->findRecordByPath(song.filePath);
            if (known && known->hasModelType(m_modelType)) {
                m_metKnownTask = true;
                tasks.push_back(known);
                continue;
            }
            // Has to be noted before `storeNewTask`, which overwrites the cached record. An empty
            // optional means that the song was new.
            before.emplace_back(song.filePath, known ? std::optional(*known) : std::nullopt);
            AudioDealInfo* record = storeNewTask(song, m_modelType, (*m_nextOrder)++);
            if (!record)
                return false;
            tasks.push_back(record);
        }
        return true;
    });
    if (stored)
        return tasks;

    // Nothing of the slice is in the table: the cache follows it.
    m_failure = database->lastWriteError();
    for (auto undo = before.rbegin(); undo != before.rend(); ++undo) {
        const std::optional<AudioDealInfo>& earlier = undo->second;
        if (earlier)
            *database->findRecordByPath(undo->first) = *earlier;
        else
            database->forgetRecord(undo->first);
    }
    // The list may point to records that were just forgotten. After the undo, only tasks from
    // before this slice are still found, so these are returned and the other songs count as
    // unstored.
    tasks.clear();
    for (const AudioInfo& song : slice) {
        if (hasStoredTask(song.filePath, m_modelType)) {
            m_metKnownTask = true;
            tasks.push_back(database->findRecordByPath(song.filePath));
        } else {
            ++m_unstoredCount;
        }
    }
    return tasks;
}

bool storeTaskResults(AudioDealInfo& record, int modelType, const QString& outputDir) {
    AudioDealInfo completed = record;
    // The checks run in this order: a task that was deleted while it ran gets no outputs applied
    // and no write, and its new folder goes.
    if (!record.hasModelType(modelType) || !applyOutputs(&completed, modelType, outputDir) ||
        !SonaroDatabase::instance()->upsertRecord(&completed)) {
        removeOutputDir(outputDir);
        return false;
    }
    // Puts the new record in place and hands over the old one. Coming after the write, it never
    // marks the earlier results while the row still names them.
    retireReplacedResults(std::exchange(record, completed), modelType, outputDir);
    return true;
}

void removeResultFiles(AudioDealInfo& record, int modelType) {
    removeResults(takeDeletedResults(record, modelType), record.file_path, usesSixStemModel(modelType));
}

bool deleteTask(AudioDealInfo& record, int modelType) {
    AudioDealInfo remaining = record;
    const QStringList results = takeDeletedResults(remaining, modelType);
    remaining.clearModelType(modelType);
    remaining.setModelOrder(modelType, 0);
    // Copied because removing the row ends the record, and the path is still needed to spare the
    // song's file below.
    const QString song = record.file_path;
    SonaroDatabase* database = SonaroDatabase::instance();
    if (remaining.task_flags == 0) {
        if (!database->removeRecord(song))
            return false;
    } else {
        if (!database->upsertRecord(&remaining))
            return false;
        record = remaining;
    }
    // Last, so that an interruption leaves at worst files that no row names, not a row whose files
    // are gone.
    removeResults(results, song, usesSixStemModel(modelType));
    return true;
}
