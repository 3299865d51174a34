#pragma once

#include <QLockFile>
#include <QSharedMemory>

/// Keeps a user to one running instance. A lock file in the user's private data folder decides, because it ends with
/// its process, however that ends; only the user can open it. One byte of shared memory carries the request to come
/// forward: a later start leaves 'o' in it; the main window polls the byte, shows itself and writes 'c' again.
class SingleInstanceGuard {
public:
    explicit SingleInstanceGuard(const QString& appName);

    /// True when this is the only instance, which it stays for the life of the guard.
    bool claim();

    void askRunningInstanceToShow();

    /// Null when the segment could not be made. Its key comes from a file's inode, so now and then it is already
    /// another user's: that instance then cannot be asked to come forward, but it runs.
    QSharedMemory* segment() { return m_segment.isAttached() ? &m_segment : nullptr; }

private:
    void write(char request);

    QString m_lockPath;
    QLockFile m_lock;
    QSharedMemory m_segment;
};
