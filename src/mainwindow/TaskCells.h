#pragma once

#include <Qt>

// How the task table keeps a task in the items of a row, for itself and its delegates.

enum QueueTaskStatus : quint8 { TaskProcessing, TaskQueued, TaskFailed, TaskDone };

enum TaskColumn : quint8 { TitleColumn, DurationColumn, ModelColumn, StatusColumn, ActionColumn, TaskColumnCount };

// Of the Title cell.
constexpr int kAudioIdRole = Qt::UserRole;
constexpr int kCoverPathRole = Qt::UserRole + 2;
constexpr int kOrderRole = Qt::UserRole + 3;

// Of the Model cell.
constexpr int kModelTypeRole = Qt::UserRole + 1;

// Of the Status cell.
constexpr int kStatusRole = Qt::UserRole;
constexpr int kProgressRole = Qt::UserRole + 4;
