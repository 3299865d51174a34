/*
 * Runs the settings file's SQL over one SQLite connection for each thread. A statement goes
 * through exec, rows or sqlInsertAndGetLastId, which get the thread's connection from
 * acquireConnection, bind the values with run and pass errors to noteFailure. Opening a connection
 * also sets up the file. A shared generation counter tells the connections that the file must be
 * opened anew, and the methods for the three tables are built on those three calls.
 */
#include "app/Database.h"

#include "app/Files.h"
#include "app/SqliteResult.h"
#include "app/StoragePath.h"
#include "platform/ProcessState.h"
#include "platform/WholeFile.h"

#include <QDebug>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThreadStorage>

#include <atomic>
#include <mutex>

namespace {

/// Qt's SQL drivers serve only the thread that opened them.
class ThreadConnection {
public:
    ThreadConnection() {
        // Qt replaces a connection when its name is added again, so the counter gives each its
        // own: Connection_1, then Connection_2.
        static std::atomic<int> count;
        m_connection = QSqlDatabase::addDatabase("QSQLITE", QString("Connection_%1").arg(++count));
    }

    ~ThreadConnection() {
        const QString name = m_connection.connectionName();
        // The member's handle has to go before removeDatabase, which otherwise warns that the
        // connection is still in use.
        m_connection = {};
        QSqlDatabase::removeDatabase(name);
    }

    Q_DISABLE_COPY_MOVE(ThreadConnection)

    QSqlDatabase connection() const { return m_connection; }

    /// Open, and opened since the process state was last forgotten: a connection of another home's file is closed.
    bool isCurrent() {
        // open() noted the generation, so a forgetAll() since then makes the two differ. The old
        // file is then closed here, on the thread that owns the connection.
        if (m_generation != s_generation)
            m_connection.close();
        return m_connection.isOpen();
    }

    /// Has every connection open the file again at its next statement.
    static void forgetAll() { ++s_generation; }

    /// Until the process state is forgotten.
    static void withhold() {
        // Joins first, so that the callback that lifts the ban is registered even when this
        // process has opened no connection yet.
        joinProcessState();
        // Set before the generation moves on, so that a thread that notices the new generation
        // already finds the ban in open().
        s_withheld = true;
        forgetAll();
    }

    void close() { m_connection.close(); }

    /// False when the file cannot be opened.
    bool open() {
        joinProcessState();
        // Noted before the file is opened. A forgetAll() that arrives meanwhile leaves the numbers
        // unequal, and the next isCurrent() closes the connection; noted afterwards, that change
        // would be missed.
        m_generation = s_generation;
        if (s_withheld) {
            qWarning() << "The song list is not opened: it may not be used";
            return false;
        }
        const QString file = StoragePath::databaseFile();
        m_connection.setDatabaseName(file);
        if (!m_connection.open()) {
            qDebug() << "Error: connection with database failed";
            return false;
        }
        // Opening may just have created the file, so its permissions are set afterwards: the owner
        // may read and write.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        return true;
    }

private:
    static void joinProcessState() {
        // The exchange lets one caller through, however many threads arrive together, so the
        // callback is registered once.
        if (!s_joined.exchange(true)) {
            platform::JoinProcessState([] {
                s_withheld = false;
                forgetAll();
            });
        }
    }

    static inline std::atomic<int> s_generation = 0;
    static inline std::atomic<bool> s_joined = false;
    static inline std::atomic<bool> s_withheld = false;

    QSqlDatabase m_connection;
    int m_generation = 0;
};

// Binds by position, so the values must stand in the order of the "?" marks. After a failure the
// error stays in the query, where the callers read it.
bool run(QSqlQuery& query, const QString& statement, const QVariantList& values) {
    if (!query.prepare(statement))
        return false;
    for (const QVariant& value : values) {
        // Qt binds a default-constructed QString as NULL, which the columns refuse.
        const bool isNullText = value.type() == QVariant::String && value.isNull();
        query.addBindValue(isNullText ? QVariant("") : value);
    }
    return query.exec();
}

// The mutex guards both other members. Once set, `met` stays true until the process state is
// forgotten, which limits the report to one a run.
struct DamageWatch {
    std::mutex mutex;
    std::function<void(const QString&)> listener;
    bool met = false;
};

DamageWatch& damageWatch() {
    static auto* const watch = [] {
        auto* made = new DamageWatch;
        platform::JoinProcessState([made] {
            const std::lock_guard lock(made->mutex);
            made->listener = {};
            made->met = false;
        });
        return made;
    }();
    return *watch;
}

} // namespace

// Callers may pass the last error without checking it first: any code but the two for damage is
// ignored, including that of a statement that succeeded.
void Database::noteFailure(const QSqlError& error) {
    const int code = sqlite::primaryCode(error);
    if (code != sqlite::kCorrupt && code != sqlite::kNotADatabase)
        return;
    DamageWatch& watch = damageWatch();
    std::function<void(const QString&)> listener;
    {
        const std::lock_guard lock(watch.mutex);
        if (std::exchange(watch.met, true))
            return;
        // Copied so that it can be called after the lock is released; a listener that called
        // setDamageListener under the lock would block itself.
        listener = watch.listener;
    }
    qWarning() << "The settings file is damaged:" << StoragePath::databaseFile() << error.text();
    // The mark is an empty file, as its presence is the whole message.
    if (!platform::ReplacePrivateFile(damageMarkPath().toStdString(), ""))
        qWarning() << "Failed to mark the settings file as damaged:" << damageMarkPath();
    if (listener)
        listener(StoragePath::databaseFile());
}

void Database::setDamageListener(std::function<void(const QString& file)> listener) {
    DamageWatch& watch = damageWatch();
    const std::lock_guard lock(watch.mutex);
    watch.listener = std::move(listener);
}

QString Database::damageMarkPath() {
    return StoragePath::databaseFile() + kDamageMarkSuffix;
}

Database* Database::instance() {
    static auto* const database = new Database;
    return database;
}

namespace {

// QThreadStorage owns the object and deletes it when its thread ends, which also removes the
// connection.
ThreadConnection& threadConnection() {
    static auto* const connections = new QThreadStorage<ThreadConnection*>;
    if (!connections->hasLocalData())
        connections->setLocalData(new ThreadConnection);
    return *connections->localData();
}

} // namespace

// Only the calling thread's connection may be closed from here, as Qt ties a connection to its
// thread. The others find the new generation in isCurrent() and close themselves.
void Database::reopenFile() {
    ThreadConnection::forgetAll();
    threadConnection().close();
}

void Database::withholdFile() {
    ThreadConnection::withhold();
    threadConnection().close();
}

QSqlDatabase Database::acquireConnection() {
    ThreadConnection& thread = threadConnection();
    // setUpFile runs its statements through this same method. By then the connection is open and
    // current, so those calls return here and do not start the setup again.
    if (thread.isCurrent())
        return thread.connection();
    if (!thread.open())
        return {};
    // Each connection sets the file up as it opens it, so that one that succeeds after a failed start finds its
    // tables; on a file that is up to date, that is a short check.
    instance()->setUpFile();
    return thread.connection();
}

bool Database::exec(const QString& statement, const QVariantList& values) {
    QSqlQuery query(acquireConnection());
    if (run(query, statement, values))
        return true;
    qDebug() << query.lastError().text();
    qDebug() << "Database::exec failed" << statement;
    noteFailure(query.lastError());
    return false;
}

QVector<QVariantList> Database::rows(const QString& statement, const QVariantList& values) {
    QVector<QVariantList> result;
    QSqlQuery query(acquireConnection());
    if (!run(query, statement, values)) {
        noteFailure(query.lastError());
        return result;
    }
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList row;
        for (int column = 0; column < columns; ++column)
            row.append(query.value(column));
        result.append(row);
    }
    // next() returns false at the end of the rows and also on an error, so the error is looked at
    // after the loop. Rows read before a failure are still returned.
    noteFailure(query.lastError());
    return result;
}

int Database::sqlInsertAndGetLastId(const QString& statement, const QVariantList& values) {
    QSqlQuery query(acquireConnection());
    if (run(query, statement, values))
        return query.lastInsertId().toInt();
    qDebug() << "Database::sqlInsertAndGetLastId SQL exec Error:" << statement;
    qDebug() << query.lastError().text();
    noteFailure(query.lastError());
    return 0;
}

// A missing key needs no check: value(0) on an empty list gives an empty row, then an invalid
// QVariant, then empty text.
QString Database::configValue(const QString& key) {
    return rows("SELECT value FROM config WHERE param = ?", {key}).value(0).value(0).toString();
}

// The table has no unique rule on `param`, so the replacement rests on the id. For a known key the
// subquery finds its id and the clash replaces that row; for a new key it gives NULL and SQLite
// assigns an id.
void Database::setConfigValue(const QString& key, const QString& value) {
    exec("INSERT OR REPLACE INTO config(id, param, value) VALUES((SELECT id FROM config WHERE param = ?), ?, ?)",
         {key, key, value});
}

int Database::hardwareFlag() {
    return configValue("hardware").toInt();
}

void Database::setHardwareFlag(int flag) {
    setConfigValue("hardware", QString::number(flag));
}

// Compares the text exactly, so "D:/Music" and "D:/Music/" are two folders here. The -1 tells
// locationIdFor to add a row.
int Database::findLocationId(const QString& path) {
    return rows("SELECT id FROM location WHERE path = ?", {path}).value(0).value(0, -1).toInt();
}

int Database::addLocation(const QString& path) {
    return sqlInsertAndGetLastId("INSERT INTO location(path) values(?)", {path});
}

int Database::locationIdFor(const QString& path) {
    int id = findLocationId(path);
    if (id < 0)
        id = addLocation(path);
    setConfigValue("CurLocationId", QString::number(id));
    return id;
}

int Database::initDefaultLocation() {
    const int id =
        sqlInsertAndGetLastId("INSERT INTO location(id, path) values(1, ?)", {StoragePath::defaultDownloadDir()});
    setConfigValue("CurLocationId", QString::number(id));
    return id;
}

// The id is kept in `config` as text; SQLite's column affinity lets "3" match the integer 3. An
// empty result makes setUpFile add the default folder.
std::optional<SaveLocation> Database::currentLocation() {
    const auto found =
        rows("SELECT id, path FROM location WHERE id IN (SELECT value FROM config WHERE param = 'CurLocationId')");
    if (found.isEmpty())
        return std::nullopt;
    return SaveLocation{found[0][0].toInt(), normalizeFolderPath(found[0][1].toString())};
}

// Looks for the address first, as the table does not forbid duplicates. Both branches renew
// `createtm`, which moves the address to the front of loginEmails().
void Database::saveLoginEmail(const QString& email, const QString& pwd) {
    if (rows("SELECT id FROM login_emails WHERE email = ?", {email}).isEmpty())
        exec("INSERT INTO login_emails (pwd, email, createtm) VALUES (?, ?, datetime('now', 'localtime'))",
             {pwd, email});
    else
        exec("UPDATE login_emails SET pwd = ?, createtm = datetime('now', 'localtime') WHERE email = ?", {pwd, email});
}

QStringList Database::loginEmails() {
    QStringList emails;
    // The times have whole seconds, so two addresses saved within one second tie, and the higher
    // id comes first.
    for (const QVariantList& row : rows("SELECT email FROM login_emails ORDER BY createtm DESC, id DESC"))
        emails.append(row[0].toString());
    return emails;
}

void Database::deleteLoginEmail(const QString& email) {
    exec("DELETE FROM login_emails WHERE email = ?", {email});
}
