#pragma once

#include "mainwindow/TaskKey.h"

#include <QString>

#include <vector>

class AudioDealInfo;
struct AudioInfo;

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

/// Stores the results in a completed task's folder. On failure the record is as before and the folder is deleted.
/// The folder of an earlier run goes at the next start.
bool storeTaskResults(AudioDealInfo& record, int modelType, const QString& outputDir);

/// Deletes the mode's results, unless another task of the song shares them, and clears their fields in memory.
/// Only a folder below the task output root goes with all that is in it; the song itself is never touched.
void removeResultFiles(AudioDealInfo& record, int modelType);
