#include "startup/SingleInstanceGuard.h"

#include "app/Files.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString lockFilePath(const QString& appName) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/' + appName;
    ensurePrivateDir(folder);
    return folder + "/.instance.lock";
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& appName)
    : m_lockPath(lockFilePath(appName)), m_lock(m_lockPath), m_segment(appName + QDir::homePath()) {
    m_lock.setStaleLockTime(0); // Only the death of its process makes a lock stale, not its age.
}

bool SingleInstanceGuard::claim() {
    if (!m_lock.tryLock())
        return false;
    // Whoever can open the file can hold a lock on it, and then no later start could remove it once it is stale.
    QFile::setPermissions(m_lockPath, QFile::ReadOwner | QFile::WriteOwner);
    // A segment outlives a process that was killed. The last one to detach from it removes it.
    if (m_segment.attach())
        m_segment.detach();
    if (m_segment.create(1))
        write('c');
    return true;
}

void SingleInstanceGuard::askRunningInstanceToShow() {
    if (!m_segment.attach())
        return;
    write('o');
    m_segment.detach();
}

void SingleInstanceGuard::write(char request) {
    if (!m_segment.lock())
        return;
    *static_cast<char*>(m_segment.data()) = request;
    m_segment.unlock();
}
