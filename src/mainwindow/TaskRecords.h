#pragma once

#include "mainwindow/AudioInfo.h"
#include "mainwindow/TaskKey.h"

#include <QList>
#include <QSqlError>
#include <QString>

#include <optional>
#include <vector>

class AudioDealInfo;

// What creating, completing and deleting a task does to its song's record and to the disk.

/// Null when the song is unknown.
AudioDealInfo* findSong(int audioId);

struct TaskListEntry {
    qint64 order = 0;
    TaskKey task;

    auto operator<=>(const TaskListEntry&) const = default;
};

/// In the order of the queue.
std::vector<TaskListEntry> storedTasks();

/// The first of `count` consecutive order values that put a new batch above every stored task.
qint64 newTaskOrderBase(int count);

bool hasStoredTask(const QString& filePath, int modelType);

/// Gives the song, which may be new, a task of that mode. Null, and nothing has changed, when that cannot be stored.
AudioDealInfo* storeNewTask(const AudioInfo& song, int modelType, qint64 order);

/// Gives imported songs tasks of one mode, a slice at a time, so that the window can answer in between. Each slice is
/// one transaction: all of its new tasks are stored, or none. The order values are taken when the first slice is.
class NewTaskBatch {
public:
    NewTaskBatch(QList<AudioInfo> songs, int modelType);

    /// The records of the next songs that have a task of the mode now, in import order, also those that had it before.
    std::vector<AudioDealInfo*> storeSlice(int songCount);

    bool done() const { return m_nextSong >= m_songs.size(); }
    int modelType() const { return m_modelType; }
    /// A song had a task of the mode before.
    bool metKnownTask() const { return m_metKnownTask; }
    /// Songs that got no task, because it could not be stored.
    int unstoredCount() const { return m_unstoredCount; }
    /// Why the last slice that failed did.
    const QSqlError& failure() const { return m_failure; }

private:
    QList<AudioInfo> m_songs;
    int m_modelType;
    int m_nextSong = 0;
    std::optional<qint64> m_nextOrder;
    bool m_metKnownTask = false;
    int m_unstoredCount = 0;
    QSqlError m_failure;
};

/// Stores the results in a completed task's folder. On failure the record is as before and the folder is deleted.
/// The folder of an earlier run goes at the next start.
bool storeTaskResults(AudioDealInfo& record, int modelType, const QString& outputDir);

/// At start: deletes a folder below the task output root only when a marker calls it unfinished and the song list,
/// read whole, names no result in it and no song in it. After the list was set aside, or when it cannot be read whole,
/// nothing goes: the list that cannot be read may name any of them.
void sweepTaskFolders(bool listSetAside);

/// Deletes the mode's results, unless another task of the song shares them, and clears their fields in memory.
/// Only a folder below the task output root goes with all that is in it; the song itself is never touched.
void removeResultFiles(AudioDealInfo& record, int modelType);

/// Stores the song without the task, its row gone with its last task, and only then deletes the task's results as
/// `removeResultFiles` does. When that cannot be stored, nothing is deleted, the record is as it was, and
/// `SonaroDatabase::lastWriteError` says why. The record is gone with its row.
bool deleteTask(AudioDealInfo& record, int modelType);
