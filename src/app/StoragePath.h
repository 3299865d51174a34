#pragma once

#include <QObject>

#include <mutex>

/// The program's folders, the language file, and the save location into which results are exported.
/// Folders end with "/", except in their native form. Any thread may call.
class StoragePath : public QObject {
    Q_OBJECT

public:
    /// The first call restores the save location from the settings database.
    static StoragePath* instance();

    /// Creates the program's own folders, or takes from them the rights of group and others where they exist: the data
    /// folder, and where LOCALAPPDATA names another place, the program's folder and temporary root there. Empty when
    /// they are the user's alone; otherwise the first that cannot be made or that another user owns.
    static QString makeOwnFoldersPrivate();

    // Each creates its folder, for the user alone.
    static QString dataDir();
    static QString storageDir();
    static QString databaseDir();
    static QString databaseFile();
    static QString downloadingDir();

    static QString defaultDownloadDir();

    /// The code in the language file; empty for English and when there is no file.
    static QString storedLanguage();

    /// Without a code, reads like storedLanguage(), but gives "en" when there is no file.
    /// With one, stores it and returns it, or the empty text when it cannot be stored.
    static QString language(const QString& code = {});

    /// Makes the folder the save location, now and at later starts. Returns its id.
    int setSaveLocation(const QString& folder);

    /// The same for a folder that the database already names as the current one.
    void useLocation(int locationId, const QString& location);

    /// Creates the folder when it is missing. Where that fails, the storage folder becomes the save location.
    QString saveLocation(bool emitSignal = false);

    /// When the folder is missing, the default download folder becomes the save location.
    QString saveLocationOrDownloads(bool emitSignal = false);

    // The same two, created, with native separators and none at the end.
    QString nativeSaveLocation();
    QString nativeSaveLocationOrDownloads();

    void openSaveLocation(int kind);

signals:
    void sUseLocation(int locationId, const QString& location);
    void sGlobalLocationChange(const QString& location);

private:
    StoragePath();

    QString usableLocation(bool (*isUsable)(const QString&), QString (*fallback)(), bool emitSignal);
    void prepareLocation();

    std::mutex m_mutex; ///< Keeps the two fields and the database's current row in step.
    int m_locationId = 0;
    QString m_location;
};
