#pragma once

#include <QString>

/// What the start finds of the song list before anything else opens it.
struct SongListCheck {
    /// A list that needs its journal played is checked on a copy first, and comes out as one of the others.
    enum class Verdict { Sound, Damaged, Busy, NeedsRollback };
    Verdict verdict = Verdict::Sound;
    /// For people: what was found.
    QString finding;
};

/// Reads the whole file, tables and indexes, and changes nothing of it or of the files beside it: a journal is neither
/// rolled back nor a log checkpointed into it. A file that cannot be opened or read (a lock aside), that has no bytes,
/// that holds another's file or anything but a regular file, whose pages or indexes disagree, whose journal could only
/// be rolled back in part, or in which damage was met while it was in use (`Database::noteFailure`) is damaged. A
/// missing file is sound: it is a new list.
SongListCheck checkSongList(const QString& file);

/// Whether SQLite's error says that the file cannot be used: damaged, no database, or out of reach for good (no read
/// right, an I/O error). A lock or a full disk is none of these.
bool isUnusableListError(int nativeErrorCode);
