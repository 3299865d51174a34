#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>

/// A row of the table `location`.
struct SaveLocation {
    int id = 0;
    QString path; ///< Ends with "/".
};

/// The settings file: its schema and its tables `config`, `location` and `login_emails`.
///
/// Any thread may call; each has a connection of its own. A failure is logged and reads as an empty result.
/// `values` are bound to the "?" of a statement.
class Database {
public:
    static Database* instance();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// The calling thread's connection, which stays open until the thread ends or it is closed, so nothing is given
    /// back. Opening the file creates it or brings it up to date. Invalid when the file cannot be opened; the next call
    /// tries again.
    static QSqlDatabase acquireConnection();

    /// Closes the calling thread's connection at once, and every other thread's at its next statement, so that each
    /// opens the file anew: after the file has been replaced, none goes on reading or writing the one before.
    static void reopenFile();

    /// No connection of this process opens the file from now on, as one that may not be used: each is invalid.
    static void withholdFile();

    /// Looks at every failed statement on the file. The first of a run whose error says that the file is damaged
    /// leaves a mark beside the file, by which the next start sets it aside, and is told to the listener.
    static void noteFailure(const QSqlError& error);
    /// Called once a run, on the thread that met the damage, with the file's path. Empty for none.
    static void setDamageListener(std::function<void(const QString& file)> listener);
    /// Beside the file, the file's name with this appended: damage was met while the file was in use.
    static constexpr const char* kDamageMarkSuffix = "-damage";
    static QString damageMarkPath();

    bool exec(const QString& statement, const QVariantList& values = {});
    QVector<QVariantList> rows(const QString& statement, const QVariantList& values = {});

    /// 0 on failure.
    int sqlInsertAndGetLastId(const QString& statement, const QVariantList& values = {});

    QString configValue(const QString& key);
    void setConfigValue(const QString& key, const QString& value);
    int hardwareFlag();
    void setHardwareFlag(int flag);

    /// -1 when the folder has no row.
    int findLocationId(const QString& path);
    int addLocation(const QString& path);

    /// Finds or adds the folder's row and makes it the current one.
    int locationIdFor(const QString& path);

    /// Adds the default save folder as row 1 and makes it the current one. 0 when that row is taken.
    int initDefaultLocation();
    std::optional<SaveLocation> currentLocation();

    void saveLoginEmail(const QString& email, const QString& pwd);

    /// The last one saved comes first.
    QStringList loginEmails();
    void deleteLoginEmail(const QString& email);

protected:
    /// For a subclass that keeps tables of its own in the same file. Sets nothing up.
    Database() = default;
    ~Database() = default;

private:
    // In DatabaseSchema.cpp.
    void setUpFile();
    void createSchema();
    void migrateFrom(int version);
};
