#pragma once

#include "app/Database.h"
#include "tasks/AudioDealInfo.h"
#include "tasks/StemDownloadSettings.h"

#include <QHash>
#include <QMutex>
#include <QSqlError>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <string>

enum class WriteFailure { DiskFull, NotWritable, Other };

/// What stopped a write to the settings file, as far as the user can do something about it.
WriteFailure writeFailureOf(const QSqlError& error);

/// Keeps the song records and the export chooser's state in the settings file.
///
/// A cache owns the records. A pointer into it is good until that record is removed or replaced; a change made through
/// it lasts only once `upsertRecord` has stored it.
class SonaroDatabase : public Database {
public:
    using RecordsByPath = std::map<QString, std::unique_ptr<AudioDealInfo>>;

    static SonaroDatabase* instance();

    /// Creates or migrates the tables and loads the cache.
    void initSchema();

    /// What the start made of the song list.
    struct Start {
        enum class Outcome {
            /// The list is in use.
            Ready,
            /// It is damaged, and could not be set aside: `error` says why, for the list at `path`.
            NotSetAside,
            /// It needs a journal or log played, and could not be checked first: `error` says why (ENOSPC for a full
            /// disk), for the folder at `path`. Nothing of it was changed.
            Unchecked,
        };
        Outcome outcome = Outcome::Ready;
        /// Each damaged list set aside and not yet told (`setAsideTold`), as the path of the list, oldest first.
        QStringList untold;
        QString path;
        int error = 0;
    };

    /// `initSchema` at the program's start, once in a process, before anything else uses the file. A song list that
    /// `checkSongList` finds damaged or out of reach, or that SQLite finds so at any step of `initSchema`, is first set
    /// aside with the journal, log and shared memory beside it, as they were found, into a new folder beside it, in a
    /// way that a kill cannot split (`platform::SetAside`), and a new one is begun in its place; nothing of the damaged
    /// one is shown, changed or removed. A list that is only busy is no damage. A set-aside that a killed start began
    /// is completed first. Unless the outcome is Ready, no connection opens the file in this process: it is not used.
    /// A later call returns the same.
    Start startSongList();
    /// The user has been told of the list set aside at the path, which no later start names again.
    void setAsideTold(const QString& path);

    /// Writes the row of the record's file path and gives the record that row's id. Leaves the cache alone. A stored
    /// record whose path would land in a row of another id, as only a damaged index lets it, is a failure that writes
    /// nothing: a path is in one row at most.
    bool upsertRecord(AudioDealInfo* record);

    /// Runs `work` in one transaction of this thread's connection, and keeps what it wrote only when it returns true
    /// and the commit succeeds: one commit for many records, and all of them or none. Not nested.
    bool writeTogether(const std::function<bool()>& work);

    /// Why the last failed `upsertRecord`, `removeRecord` or `writeTogether` of this thread failed.
    QSqlError lastWriteError() const;

    /// Takes the record over, unless it has no file path, and deletes any other that was cached for the path.
    void cacheRecord(AudioDealInfo* record);

    AudioDealInfo* findRecordById(int id);
    AudioDealInfo* findRecordByPath(const QString& filePath);

    /// By ascending id. The callback may use the database, but not remove records.
    void forEachRecord(const std::function<void(const AudioDealInfo&)>& callback);
    int recordCount();
    /// Whether the cache holds every row of the table: false when the last load failed, as then it holds none.
    bool isReadWhole();

    /// Deletes the row and then the cached record. When the row cannot be deleted, or the table finds none of the
    /// path, both stay, and `lastWriteError` says why. The path may be the record's own.
    bool removeRecord(const QString& filePath);
    /// From the cache alone, for a record whose row was never stored or is gone.
    void forgetRecord(const QString& filePath);
    void clearCache();

    /// Empties the table and the cache; ids start at 1 again.
    bool clearAllRecords();

    StemDownloadSettings loadStemDownloadSettings();
    bool saveStemDownloadSettings(const StemDownloadSettings& settings);

    // These go to the table and pass the cache by.
    /// Empty when a row cannot be read: a list is never read in part. `failure` then says why.
    RecordsByPath selectAllRecords(QSqlError* failure = nullptr);
    bool deleteRecordRow(const QString& filePath);
    bool trimOldestRecords(int count);
    /// -1 on failure.
    int rowCount();
    bool hasTable(const QString& name);

private:
    SonaroDatabase();

    /// `initSchema`; the first error that says the file is damaged, or an invalid one.
    QSqlError setUpTables();
    /// Completes the set-asides that a killed start began, then checks the list and sets a damaged one aside.
    Start beginSongList();
    /// Moves the rest of the damaged list into its folder and begins a new list in its place.
    static bool completeSetAside(const std::string& folder);

    /// The caller holds the mutex.
    const RecordsByPath& loadedCache();

    /// The caller holds the mutex.
    AudioDealInfo* findIndexedById(int id);

    QMutex m_mutex;
    RecordsByPath m_cache;
    /// Why the last load of the cache came back empty.
    QSqlError m_loadFailure;
    bool m_started = false;
    Start m_start;
    /// The path of the first cached record, in path order, known to hold the id. A lookup checks it, because a record
    /// may change its id through a pointer, and searches the cache when it no longer holds.
    QHash<int, QString> m_pathById;
};
