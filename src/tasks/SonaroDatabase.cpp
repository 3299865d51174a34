/*
 * Keeps the song list in an SQLite table and mirrors it in a cache that owns the records by file
 * path, with an index from id to path beside it. The start comes first: it finishes set-asides
 * that were interrupted, checks the file, and moves a damaged list away before it begins a new
 * one. The cache is read from the table on first need. Storing a row and caching its record are
 * separate steps, and a removal deletes the row before it forgets the record. The mutex guards the
 * cache and its index, while write errors are kept for each thread.
 */
#include "tasks/SonaroDatabase.h"

#include "app/CoverImagePath.h"
#include "app/SqliteResult.h"
#include "app/StoragePath.h"
#include "platform/ProcessState.h"
#include "platform/SetAside.h"
#include "tasks/DownloadSettingsTable.h"
#include "tasks/ModelTypeInfo.h"
#include "tasks/RecordTable.h"
#include "tasks/SongListCheck.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QThreadStorage>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace {

/// The statement with the record table's name for "%1".
QString onRecords(const char* statement) {
    return QString(statement).arg(recordTable().name);
}

bool checkOpen() {
    const bool open = Database::acquireConnection().isOpen();
    if (!open)
        qWarning() << "Database is not open";
    return open;
}

/// Keeps the error of a statement that cannot be prepared, which executing it would replace by a vaguer one.
bool execBound(QSqlQuery& query, const QString& statement, const std::function<void()>& bind) {
    if (!query.prepare(statement))
        return false;
    // Binding has to follow `prepare`, which resets the query and creates the placeholders that
    // the values go into.
    bind();
    return query.exec();
}

/// Each thread writes through a connection of its own.
QThreadStorage<QSqlError> lastWriteErrors;

/// False, and the error kept, when the statement fails.
void keepWriteError(const QSqlError& error) {
    lastWriteErrors.setLocalData(error);
    Database::noteFailure(error);
}

/// The table holds no row where the cache knows one, or a second one: another program may have changed it, or a damaged
/// index hides a row. The failure is SQLite's "not found"; the list counts as damaged only when its check says so.
void keepMismatch(const QString& what) {
    constexpr int kNotFound = 12;
    // Set before the check runs, so that the caller finds "not found" as its write error whatever
    // the check then reports through `noteFailure`.
    lastWriteErrors.setLocalData(QSqlError({}, what, QSqlError::StatementError, QString::number(kNotFound)));
    QSqlQuery query(Database::acquireConnection());
    if (!query.exec("PRAGMA integrity_check")) {
        Database::noteFailure(query.lastError());
        return;
    }
    if (query.next() && query.value(0).toString() == "ok")
        return;
    // The query still stands on a row if the check gave a finding other than "ok"; without a row,
    // the text of the query's error has to serve.
    const QString finding = query.isValid() ? query.value(0).toString() : query.lastError().text();
    Database::noteFailure(
        QSqlError({}, what + ": " + finding, QSqlError::StatementError, QString::number(sqlite::kCorrupt)));
}

bool execKeepingError(const QString& statement) {
    QSqlQuery query(Database::acquireConnection());
    if (query.exec(statement))
        return true;
    keepWriteError(query.lastError());
    return false;
}

void adoptSnapshotAsCover(AudioDealInfo& record) {
    if (!record.cover.isEmpty())
        return;
    if (const QString snapshot = coverImagePath(record.file_path); isExistingFile(snapshot))
        record.cover = snapshot;
}

/// SQLite's own word that the file is no sound database or cannot be read, as opposed to one that is busy or full.
bool isDamage(const QSqlError& error) {
    const int code = sqlite::extendedCode(error);
    return code >= 0 && isUnusableListError(code);
}

/// The files that SQLite keeps beside the list, and our mark that damage was met in it: they go with the list.
const std::array<std::string, 4> kCompanionSuffixes{"-journal", "-wal", "-shm", Database::kDamageMarkSuffix};

platform::AsidePlace listPlace() {
    const QFileInfo file(StoragePath::databaseFile());
    return {file.absolutePath().toStdString(), file.fileName().toStdString(), kCompanionSuffixes};
}

/// The set-aside list, as the user finds it.
QString shownPathOf(const platform::SetAsideEntry& entry) {
    const platform::AsidePlace place = listPlace();
    return QDir::toNativeSeparators(QString::fromStdString((place.folder / entry.folder / place.name).string()));
}

QStringList untoldSetAsides() {
    QStringList paths;
    for (const platform::SetAsideEntry& entry : platform::ReadSetAsides(listPlace())) {
        if (!entry.begun)
            paths << shownPathOf(entry);
    }
    return paths;
}

} // namespace

WriteFailure writeFailureOf(const QSqlError& error) {
    // The primary code puts the finer variants of an error into one case, such as the several
    // kinds of input/output error that SQLite tells apart.
    switch (sqlite::primaryCode(error)) {
    case sqlite::kFull:
        return WriteFailure::DiskFull;
    case sqlite::kPermission:
    case sqlite::kReadOnly:
    case sqlite::kInputOutput:
    case sqlite::kCannotOpen:
        return WriteFailure::NotWritable;
    default:
        return WriteFailure::Other;
    }
}

SonaroDatabase* SonaroDatabase::instance() {
    static SonaroDatabase database;
    return &database;
}

SonaroDatabase::SonaroDatabase() {
    // The callback puts the object back to its state before the start, so the next `startSongList`
    // goes through the whole start again instead of returning the stored result.
    platform::JoinProcessState([this] {
        clearCache();
        m_started = false;
        m_start = {};
    });
}

void SonaroDatabase::initSchema() {
    setUpTables();
}

// Returns the first error that means damage, or an invalid error if none was met. Other failures,
// such as a busy file, are just logged where they occur. The cache should be empty beforehand,
// because a filled one keeps the rows from being read again.
QSqlError SonaroDatabase::setUpTables() {
    QSqlError damage;
    const auto noteDamage = [&](const QSqlError& error) {
        if (!damage.isValid() && isDamage(error))
            damage = error;
    };
    const auto create = [&](const TableSchema& table) {
        QSqlQuery query(acquireConnection());
        const bool created = query.exec(table.createStatement());
        if (created) {
            table.addMissingColumns(acquireConnection());
        } else {
            qDebug() << query.lastError().text();
            qWarning() << "Failed to create table:" << table.createStatement();
            noteDamage(query.lastError());
        }
        return created;
    };
    // Nothing else is tried without the record table, whereas a failure with the settings table
    // lets the song list still be read.
    if (!create(recordTable()))
        return damage;
    create(downloadSettingsTable());

    QSqlQuery query(acquireConnection());
    // The settings live in the single row with id 1. IGNORE leaves a row that already exists, and
    // the user's choices in it, untouched.
    if (!query.exec(QString("INSERT OR IGNORE INTO %1 (id) VALUES (1)").arg(downloadSettingsTable().name))) {
        qWarning() << "Failed to initialize download settings row:" << query.lastError().text();
        noteDamage(query.lastError());
    }
    // Called for its side effect: it reads the rows, which brings damage inside the table to light
    // in `m_loadFailure`. It takes the mutex itself, so the lock below must come after it.
    recordCount();
    const QMutexLocker lock(&m_mutex);
    noteDamage(m_loadFailure);
    return damage;
}

SonaroDatabase::Start SonaroDatabase::startSongList() {
    // The flag is set before the work begins, so a later call returns the stored result, even one
    // of failure, and does not try again.
    if (std::exchange(m_started, true))
        return m_start;
    // What an earlier connection of this process read of the file may no longer be what it holds.
    reopenFile();
    clearCache();
    m_start = beginSongList();
    if (m_start.outcome != Start::Outcome::Ready) {
        clearCache();
        withholdFile();
    }
    return m_start;
}

SonaroDatabase::Start SonaroDatabase::beginSongList() {
    const QString file = StoragePath::databaseFile();
    const auto notSetAside = [&] {
        // Copied first, because the logging and path calls that follow may change `errno`.
        const int error = errno;
        qWarning() << "Failed to set the damaged song list aside:" << file << std::strerror(error);
        // A full disk is told of the folder, as at every other step of the start.
        const QString path = error == ENOSPC ? QFileInfo(file).absolutePath() : file;
        return Start{Start::Outcome::NotSetAside, {}, QDir::toNativeSeparators(path), error};
    };
    // A set-aside that was begun but not completed must be finished before the check, since the
    // files now in place may be a mix of the old list and the new.
    for (const platform::SetAsideEntry& entry : platform::ReadSetAsides(listPlace())) {
        if (entry.begun && !completeSetAside(entry.folder))
            return notSetAside();
    }
    // There are three ways on from here: a list that cannot be checked is left alone and ends the
    // start, a damaged one is set aside, and one that passes must still survive `setUpTables`,
    // which reads its rows and may meet damage of its own.
    if (const SongListCheck check = checkSongList(file); check.verdict == SongListCheck::Verdict::Unchecked) {
        qWarning() << "The song list cannot be checked, and is left as it is:" << file << check.finding;
        return {Start::Outcome::Unchecked, {}, QDir::toNativeSeparators(QFileInfo(file).absolutePath()), check.error};
    } else if (check.verdict != SongListCheck::Verdict::Damaged) {
        const QSqlError damage = setUpTables();
        if (!damage.isValid())
            return {Start::Outcome::Ready, untoldSetAsides()};
        qWarning() << "The song list is damaged:" << damage.text();
    } else {
        qWarning() << "The song list cannot be used:" << file << check.finding;
    }
    // `setUpTables` may have filled the cache before it met damage elsewhere. Such rows would be
    // taken for the new list's, because a filled cache is not read again.
    clearCache();
    reopenFile();
    const std::string label = QFileInfo(file).fileName().toStdString() + ".damaged-" +
                              QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss").toStdString();
    const std::optional<std::string> aside = platform::SetAside(listPlace(), label);
    if (!aside || !completeSetAside(*aside))
        return notSetAside();
    const QStringList untold = untoldSetAsides();
    // The list just set aside is among the untold ones by now. For an empty list the index is -1,
    // for which `value` returns an empty string instead of failing.
    qWarning() << "Set the damaged song list aside as" << untold.value(untold.size() - 1) << "and began a new one";
    return {Start::Outcome::Ready, untold};
}

// Marking the entry as untold comes last on purpose. If the program ends before that, the entry
// still counts as begun, and the next start takes it up again from the top.
bool SonaroDatabase::completeSetAside(const std::string& folder) {
    if (!platform::CompleteSetAside(listPlace(), folder))
        return false;
    SonaroDatabase* database = instance();
    database->clearCache();
    reopenFile();
    database->setUpTables();
    return platform::MarkSetAsideUntold(listPlace(), folder);
}

// The path must be spelled exactly as the start returned it, because it is compared with the same
// shown form; a path that matches no entry changes nothing.
void SonaroDatabase::setAsideTold(const QString& path) {
    for (const platform::SetAsideEntry& entry : platform::ReadSetAsides(listPlace())) {
        if (!entry.begun && shownPathOf(entry) == path && !platform::MarkSetAsideTold(listPlace(), entry.folder))
            qWarning() << "Failed to note that the set-aside song list was told:" << path << std::strerror(errno);
    }
}

// Writes the row and gives the record its id, but leaves the cache alone; a new record enters it
// through `cacheRecord`. On failure the reason is in `lastWriteError` of the same thread.
bool SonaroDatabase::upsertRecord(AudioDealInfo* record) {
    const QMutexLocker lock(&m_mutex);
    const QSqlDatabase connection = acquireConnection();
    if (!connection.isOpen() || !record || record->file_path.isEmpty()) {
        keepWriteError(connection.lastError());
        return false;
    }

    // Undone when the path turns out to have gained a second row, where only a damaged index lets it.
    if (!execKeepingError("SAVEPOINT upsert"))
        return false;
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so it has to be released as
    // well.
    const auto undo = [&] {
        QSqlQuery(connection).exec("ROLLBACK TO upsert");
        QSqlQuery(connection).exec("RELEASE upsert");
    };
    QSqlQuery query(connection);
    if (!execBound(query, upsertStatement(), [&] { bindRecordValues(query, *record); })) {
        qWarning() << "Upsert sonaro record failed:" << query.lastError().text();
        keepWriteError(query.lastError());
        undo();
        return false;
    }
    const auto ids = rows(onRecords("SELECT id FROM %1 WHERE file_path = ?"), {record->file_path});
    const int id = ids.isEmpty() ? 0 : ids.first().first().toInt();
    // A record that was stored before must get its own row back. If it has id 7 and the path now
    // yields row 9, the upsert has inserted instead of updated. A new record, with no id above 0,
    // has nothing to compare.
    if (record->id > 0 && id > 0 && id != record->id) {
        qWarning() << "The song list holds a second row of" << record->file_path;
        undo();
        keepMismatch("a second row of the song was stored");
        return false;
    }
    // With no transaction around it, this release is the commit, so it can fail as a commit does,
    // for example on a full disk.
    if (!execKeepingError("RELEASE upsert"))
        return false;
    if (id == 0)
        qWarning() << "Query sonaro record id failed for:" << record->file_path;
    else
        record->id = id;
    return true;
}

// Runs the work in one transaction that is kept only if the work returns true and the commit
// succeeds. Calls cannot be nested, since SQLite refuses a BEGIN inside a transaction. The work
// must write on the calling thread, whose connection holds the transaction.
bool SonaroDatabase::writeTogether(const std::function<bool()>& work) {
    if (!execKeepingError("BEGIN"))
        return false;
    if (work() && execKeepingError("COMMIT"))
        return true;
    // A full disk may have ended the transaction already.
    QSqlQuery(acquireConnection()).exec("ROLLBACK");
    return false;
}

// Speaks for the calling thread alone. A later success does not clear it, so it means something
// only right after a failed write.
QSqlError SonaroDatabase::lastWriteError() const {
    return lastWriteErrors.localData();
}

void SonaroDatabase::cacheRecord(AudioDealInfo* record) {
    if (!record || record->file_path.isEmpty())
        return;
    const QMutexLocker lock(&m_mutex);
    // The cache takes ownership. Resetting an entry to the pointer it already holds would delete
    // the record, hence the comparison; a different record under the same path is deleted here,
    // and pointers to it become invalid.
    if (auto& cached = m_cache[record->file_path]; cached.get() != record)
        cached.reset(record);
    if (QString& indexed = m_pathById[record->id]; indexed.isEmpty() || record->file_path < indexed)
        indexed = record->file_path;
}

// The index is no more than a shortcut: ids may change and forgotten records leave their entries
// behind. A miss therefore falls back to a search of the cache, which also repairs the index. The
// table is not read here.
AudioDealInfo* SonaroDatabase::findRecordById(int id) {
    const QMutexLocker lock(&m_mutex);
    if (AudioDealInfo* record = findIndexedById(id))
        return record;
    for (const auto& [path, record] : m_cache) {
        if (record->id == id) {
            m_pathById[id] = path;
            return record.get();
        }
    }
    return nullptr;
}

AudioDealInfo* SonaroDatabase::findIndexedById(int id) {
    const auto indexed = m_pathById.constFind(id);
    if (indexed == m_pathById.cend())
        return nullptr;
    const auto entry = m_cache.find(*indexed);
    // The entry is believed only if its record still exists and still carries this id. The caller
    // must hold the mutex.
    return entry != m_cache.end() && entry->second->id == id ? entry->second.get() : nullptr;
}

AudioDealInfo* SonaroDatabase::findRecordByPath(const QString& filePath) {
    const QMutexLocker lock(&m_mutex);
    const auto entry = m_cache.find(filePath);
    return entry == m_cache.end() ? nullptr : entry->second.get();
}

// The callback runs without the lock, in order of id, so it may call methods that take the mutex.
// Records must not be removed or replaced until the loop ends, because it holds bare pointers to
// them.
void SonaroDatabase::forEachRecord(const std::function<void(const AudioDealInfo&)>& callback) {
    if (!callback)
        return;
    std::vector<const AudioDealInfo*> records;
    {
        const QMutexLocker lock(&m_mutex);
        for (const auto& [path, record] : loadedCache())
            records.push_back(record.get());
    }
    std::ranges::sort(records, {}, &AudioDealInfo::id);
    for (const AudioDealInfo* record : records)
        callback(*record);
}

int SonaroDatabase::recordCount() {
    const QMutexLocker lock(&m_mutex);
    return static_cast<int>(loadedCache().size());
}

bool SonaroDatabase::isReadWhole() {
    const QMutexLocker lock(&m_mutex);
    loadedCache();
    return !m_loadFailure.isValid();
}

// The caller must hold the mutex. An empty cache counts as not yet read, so an empty list or a
// failed read is tried again at each call. A single cached record counts as read, so the list has
// to be loaded before records are added to it.
const SonaroDatabase::RecordsByPath& SonaroDatabase::loadedCache() {
    if (!m_cache.empty())
        return m_cache;
    m_loadFailure = {};
    m_cache = selectAllRecords(&m_loadFailure);
    m_pathById.clear();
    for (const auto& [path, record] : m_cache) {
        if (!m_pathById.contains(record->id))
            m_pathById.insert(record->id, path);
    }
    return m_cache;
}

bool SonaroDatabase::removeRecord(const QString& filePath) {
    if (!deleteRecordRow(filePath))
        return false;
    forgetRecord(filePath);
    return true;
}

void SonaroDatabase::forgetRecord(const QString& filePath) {
    QMutexLocker lock(&m_mutex);
    // Lives to the end, because the path may lie in it.
    const auto removed = m_cache.extract(filePath);
    // Unlocking here lets the record be destroyed outside the lock; otherwise `removed`, declared
    // after the lock, would go first.
    lock.unlock();
}

void SonaroDatabase::clearCache() {
    const QMutexLocker lock(&m_mutex);
    m_cache.clear();
    m_pathById.clear();
}

bool SonaroDatabase::clearAllRecords() {
    QSqlDatabase connection = acquireConnection();
    if (!connection.transaction())
        return false;
    const bool deleted = exec(onRecords("DELETE FROM %1"));
    // Without its row in `sqlite_sequence`, SQLite starts the table's automatic ids afresh. The
    // result is not looked at, because the records are gone either way.
    if (deleted)
        exec("DELETE FROM sqlite_sequence WHERE name = ?", {recordTable().name});
    if (!deleted || !connection.commit()) {
        connection.rollback();
        return false;
    }
    // Waits for the commit, so that after a rollback the cache still matches the rows.
    clearCache();
    return true;
}

// A closed connection, a missing row and a failed read all give default settings, and the caller
// cannot tell them apart.
StemDownloadSettings SonaroDatabase::loadStemDownloadSettings() {
    const QSqlDatabase connection = acquireConnection();
    if (!connection.isOpen())
        return {};
    QSqlQuery query(downloadSettingsTable().selectStatement() + " WHERE id = 1", connection);
    if (query.next())
        return readDownloadSettingsRow(query);
    if (query.lastError().isValid()) {
        qWarning() << "Failed to load download settings:" << query.lastError().text();
        noteFailure(query.lastError());
    }
    return {};
}

bool SonaroDatabase::saveStemDownloadSettings(const StemDownloadSettings& settings) {
    const QSqlDatabase connection = acquireConnection();
    if (!connection.isOpen())
        return false;
    QSqlQuery query(connection);
    if (execBound(query, downloadSettingsTable().upsertStatement("id"), [&] { bindDownloadSettings(query, settings); }))
        return true;
    qWarning() << "Failed to save download settings:" << query.lastError().text();
    noteFailure(query.lastError());
    return false;
}

// Gives the whole table or nothing: rows read before an error are dropped, so a partial list is
// not mistaken for the full one.
SonaroDatabase::RecordsByPath SonaroDatabase::selectAllRecords(QSqlError* failure) {
    RecordsByPath records;
    const QSqlDatabase connection = acquireConnection();
    if (!connection.isOpen()) {
        if (failure)
            *failure = connection.lastError();
        return records;
    }
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    // The result needs no check, because after a failed statement `next` returns false and the
    // error is found below the loop.
    query.exec(selectAllStatement());
    while (query.next()) {
        auto record = std::make_unique<AudioDealInfo>();
        readRecordRow(query, *record);
        if (record->file_path.isEmpty())
            continue;
        adoptSnapshotAsCover(*record);
        // Should two rows share a path, the one read later replaces the earlier.
        auto& cached = records[record->file_path];
        cached = std::move(record);
    }
    // A page that cannot be read ends the rows as the table's end would; only the error tells them apart.
    if (query.lastError().isValid()) {
        qWarning() << "Select records failed:" << query.lastError().text();
        noteFailure(query.lastError());
        if (failure)
            *failure = query.lastError();
        records.clear();
    }
    return records;
}

bool SonaroDatabase::deleteRecordRow(const QString& filePath) {
    if (!checkOpen()) {
        keepWriteError(acquireConnection().lastError());
        return false;
    }
    if (filePath.isEmpty()) {
        qWarning() << "File path is empty";
        return false;
    }
    QSqlQuery query(acquireConnection());
    if (!execBound(query, onRecords("DELETE FROM %1 WHERE file_path = ?"), [&] { query.addBindValue(filePath); })) {
        qWarning() << "Delete sonaro record failed:" << query.lastError().text();
        keepWriteError(query.lastError());
        return false;
    }
    // A statement that deletes nothing still succeeds in SQL, so the count of rows is what shows
    // that the song was not there.
    if (query.numRowsAffected() < 1) {
        qWarning() << "Delete sonaro record found no row of" << filePath;
        keepMismatch("no row of the song was found");
        return false;
    }
    return true;
}

// Takes the lowest ids as the oldest: of 3, 5 and 9, a count of 2 deletes 3 and 5. Below 1 there
// is nothing to do, which counts as success. It works on the table and leaves the cache as it is.
bool SonaroDatabase::trimOldestRecords(int count) {
    return count < 1 ||
           exec(onRecords("DELETE FROM %1 WHERE id IN (SELECT id FROM %1 ORDER BY id ASC LIMIT ?)"), {count});
}

// Asks the table itself, unlike `recordCount`, which counts the cache. -1 means that the number is
// unknown, 0 that the table is empty.
int SonaroDatabase::rowCount() {
    if (!checkOpen())
        return -1;
    const auto counts = rows(onRecords("SELECT COUNT(*) FROM %1"));
    return counts.isEmpty() ? -1 : counts.first().first().toInt();
}

bool SonaroDatabase::hasTable(const QString& name) {
    return checkOpen() && acquireConnection().tables().contains(name);
}
