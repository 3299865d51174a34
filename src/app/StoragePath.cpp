/*
 * Locates the program's folders, reads and writes the language file, and keeps the current save
 * location. The constructor takes the location from the database, or else the default download
 * folder with id 0; setSaveLocation can replace it later. Both paths run prepareLocation, which
 * checks the folder at once and announces it after a delay. Reads of the location go through
 * usableLocation, which swaps in a fallback when the folder cannot be used. Signals are emitted
 * with the mutex released, so a directly connected slot may call back in.
 */
#include "app/StoragePath.h"

#include "app/AppInfo.h"
#include "app/Database.h"
#include "app/Desktop.h"
#include "app/Files.h"
#include "app/Languages.h"
#include "app/SoleInstance.h"
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

#include <chrono>
#include <optional>

namespace {

constexpr std::chrono::milliseconds kAnnounceDelay{500};

/// Below the data folder.
constexpr char kDatabaseFolder[] = ".10c5d0172/dd03a29b/257bd3/ef764b/";

QString dataSubDir(const QString& name) {
    const QString data = StoragePath::dataDir();
    // Without a data folder the result is empty too, because the name alone would be a path
    // relative to the working directory.
    return data.isEmpty() ? QString() : ensurePrivateDirPath(data + name);
}

QString languageFile() {
    return pathIn(StoragePath::storageDir(), ".lan");
}

std::optional<QString> readLanguage() {
    QFile file(languageFile());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Only the first line counts; readLine keeps its line end, which is removed here.
    const QString line = QString::fromUtf8(file.readLine()).remove('\r').remove('\n');
    // A file that holds "German" gives "de". A line that matches no name is returned as it stands,
    // so "de" stays "de".
    for (const Language& language : kLanguages) {
        if (line == language.name)
            return language.code;
    }
    return line;
}

bool writeLanguage(const QString& code) {
    // QSaveFile replaces the old file only in commit, so a failed write leaves the stored language
    // as it was.
    QSaveFile file(languageFile());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (code != "en")
        file.write(code.toUtf8());
    return file.commit();
}

QString nativeFolder(const QString& folder) {
    ensureDir(folder);
    // Cuts the closing slash, but leaves a lone "/" whole, since cutting it would leave no path.
    return QDir::toNativeSeparators(folder.size() > 1 ? folder.chopped(1) : folder);
}

} // namespace

StoragePath* StoragePath::instance() {
    return SoleInstance<StoragePath>::get([] { return new StoragePath; });
}

StoragePath::StoragePath() {
    // The first use may come from a thread that runs no event loop; on the application's thread
    // the delayed announcement can be delivered.
    moveToThread(QCoreApplication::instance()->thread());
    const auto [id, path] = Database::instance()->currentLocation().value_or(SaveLocation{0, defaultDownloadDir()});
    useLocation(id, path);
}

QString StoragePath::dataDir() {
    return ensurePrivateDirPath(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + '/');
}

QString StoragePath::makeOwnFoldersPrivate() {
    const std::string app = AppInfo::instance()->appName().toStdString();
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // The song list's folder too: a list that only another user could have put there is not the user's to set aside.
    for (const QString& folder :
         {data, data + '/' + kDatabaseFolder, QString::fromStdString((platform::LocalDataFolder() / app).string()),
          QString::fromStdString(platform::TemporaryRoot(app).string())}) {
        if (!ensurePrivateDir(folder))
            return folder;
    }
    return {};
}

QString StoragePath::storageDir() {
    return dataSubDir("storage/");
}

QString StoragePath::databaseDir() {
    return dataSubDir(kDatabaseFolder);
}

QString StoragePath::databaseFile() {
    return pathIn(databaseDir(), ".zelk.db");
}

QString StoragePath::downloadingDir() {
    return dataSubDir(".10c5d0172/5a869/58bb80/downloading/");
}

QString StoragePath::defaultDownloadDir() {
    return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + '/' +
           QCoreApplication::applicationName() + '/';
}

QString StoragePath::storedLanguage() {
    return readLanguage().value_or(QString());
}

QString StoragePath::language(const QString& code) {
    if (code.isEmpty())
        return readLanguage().value_or("en");
    return writeLanguage(code) ? code : QString();
}

int StoragePath::setSaveLocation(const QString& folder) {
    const QString location = normalizeFolderPath(folder);
    std::unique_lock lock(m_mutex);
    const int id = m_locationId = Database::instance()->locationIdFor(location);
    m_location = location;
    // prepareLocation locks the same mutex, which is not recursive, so holding it here would
    // deadlock.
    lock.unlock();

    prepareLocation();
    emit sGlobalLocationChange(location);
    return id;
}

void StoragePath::useLocation(int locationId, const QString& location) {
    {
        const std::lock_guard lock(m_mutex);
        m_locationId = locationId;
        m_location = location;
    }
    prepareLocation();
}

void StoragePath::prepareLocation() {
    // Both calls are made for their effect on disk: the results are not needed, but the folders
    // are created.
    saveLocation();
    downloadingDir();
    // The folder is checked again when the timer fires, so the signal carries the location current
    // then, not the one of this call. During construction nothing can be connected yet, and an
    // immediate signal would reach no one.
    QTimer::singleShot(kAnnounceDelay, this, [this] { saveLocation(true); });
}

QString StoragePath::saveLocation(bool emitSignal) {
    return usableLocation(ensureDir, storageDir, emitSignal);
}

QString StoragePath::saveLocationOrDownloads(bool emitSignal) {
    return usableLocation(dirExists, defaultDownloadDir, emitSignal);
}

QString StoragePath::usableLocation(bool (*isUsable)(const QString&), QString (*fallback)(), bool emitSignal) {
    std::unique_lock lock(m_mutex);
    const bool fallsBack = !isUsable(m_location);
    if (fallsBack) {
        // The fallback runs under the lock, so it must not take m_mutex itself; the two in use are
        // static and do not.
        m_location = fallback();
        m_locationId = Database::instance()->locationIdFor(m_location);
    }
    // The copy keeps an id and path that belong together, even if another thread changes the
    // fields after the unlock.
    const SaveLocation current{m_locationId, m_location};
    lock.unlock();

    // A fallback is announced even when the caller did not ask for it, because the location has
    // changed.
    if (emitSignal || fallsBack)
        emit sUseLocation(current.id, current.path);
    return current.path;
}

QString StoragePath::nativeSaveLocation() {
    return nativeFolder(saveLocation());
}

QString StoragePath::nativeSaveLocationOrDownloads() {
    return nativeFolder(saveLocationOrDownloads());
}

void StoragePath::openSaveLocation(int /*kind*/) {
    showInExplorer(saveLocation());
}
