#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

/// What the start finds of the song list before anything else opens it.
struct SongListCheck {
    /// A list that needs its journal played is checked on a copy first, and comes out as one of the others. One whose
    /// copy cannot be made is left as it is, unchecked, and nothing may play its journal or log into it.
    enum class Verdict { Sound, Damaged, Busy, NeedsRollback, Unchecked };
    Verdict verdict = Verdict::Sound;
    /// For people: what was found.
    QString finding;
    /// Why an unchecked list could not be copied (ENOSPC for a full disk).
    int error = 0;
};

/// Reads the whole file, tables and indexes, and changes nothing of it or of the files beside it: a journal is neither
/// rolled back nor a log checkpointed into it. A file that cannot be opened or read (a lock aside), that has no bytes,
/// that holds another's file or anything but a regular file, whose pages or indexes disagree, whose journal could only
/// be rolled back in part, or in which damage was met while it was in use (`Database::noteFailure`) is damaged, and so
/// is one beside which a journal, log or shared memory is anything but a regular file of the user's: those are never
/// opened in a way that waits. A missing file is sound: it is a new list. A file that goes between being listed and
/// being read was another program's, which was writing the list: the check starts again, and a list that keeps
/// changing is busy. The copies are made in a private folder of
/// their own beside the list, which the check empties first, of what a killed start left too, and removes after.
SongListCheck checkSongList(const QString& file);

/// Tests only: called once the files beside the list have been listed, before any is read. Empty for none.
void setSongListCheckHookForTests(std::function<void()> hook);

/// Whether SQLite would play every page that the rollback journal holds. It stops without a word at the first page
/// whose checksum fails or that the file ends within, and leaves the list half rolled back.
bool isWholeJournal(const QByteArray& journal);

/// Whether SQLite's error says that the file cannot be used: damaged, no database, or out of reach for good (no read
/// right, an I/O error). A lock or a full disk is none of these.
bool isUnusableListError(int nativeErrorCode);
