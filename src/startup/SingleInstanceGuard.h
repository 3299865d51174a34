#pragma once

#include "platform/LockFile.h"

#include <QSharedMemory>

#include <optional>

/// Keeps a user to one running instance. A lock on a file in the user's private data folder decides, because it ends
/// with its process, however that ends; only the user can open the file. One byte of shared memory carries the
/// request to come forward: a later start leaves 'o' in it; the main window polls the byte, shows itself and writes
/// 'c' again.
class SingleInstanceGuard {
public:
    enum class Claim { Won, Running, Failed };

    /// Make it before the data folder is made private: a lock file that another user could open then is replaced.
    explicit SingleInstanceGuard(const QString& appName);

    /// Won when this is the only instance, which it stays for the life of the guard; Failed when the lock cannot be
    /// written, as on a full or read-only disk, or when its folder is refused (EACCES: it is not the user's alone).
    Claim claim();

    /// The folder of the lock, and the errno that kept it from being written.
    QString folder() const { return m_folder; }
    int failure() const { return m_lock ? m_lock->error() : m_replaceFailure; }

    void askRunningInstanceToShow();

    /// Null when the segment could not be made. Its key comes from a file's inode, so now and then it is already
    /// another user's: that instance then cannot be asked to come forward, but it runs.
    QSharedMemory* segment() { return m_segment.isAttached() ? &m_segment : nullptr; }

private:
    void write(char request);

    QString m_folder;
    bool m_lockMayBeOpen;
    int m_replaceFailure = 0;
    std::optional<platform::LockFile> m_lock;
    QSharedMemory m_segment;
};
