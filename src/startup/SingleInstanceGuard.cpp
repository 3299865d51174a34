#include "startup/SingleInstanceGuard.h"

#include "app/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>

namespace {

std::filesystem::path lockFile(const QString& folder) {
    return (folder + "/.instance.lock").toStdString();
}

/// In the form that the lock of an earlier version reads, so that it can tell when this instance has ended.
std::string lockOwner() {
    return QString("%1\n%2\n%3\n")
        .arg(QCoreApplication::applicationPid())
        .arg(QCoreApplication::applicationName(), QSysInfo::machineHostName())
        .toStdString();
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString& appName)
    : m_folder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/' + appName),
      m_lockMayBeOpen(platform::MayBeOpenToOthers(lockFile(m_folder))),
      m_segment(appName + QDir::homePath()) {}

SingleInstanceGuard::Claim SingleInstanceGuard::claim() {
    if (!ensurePrivateDir(m_folder)) {
        m_replaceFailure = EACCES;
        return Claim::Failed;
    }
    // Whoever opened the file while she could, holds it still: her lock would keep every later start out.
    if (m_lockMayBeOpen && !platform::ReplaceLockFile(lockFile(m_folder))) {
        m_replaceFailure = errno;
        return Claim::Failed;
    }
    // Removed when it ends, as earlier versions did.
    m_lock.emplace(lockFile(m_folder), lockOwner(), platform::LockFile::WhenReleased::Remove);
    if (m_lock->state() != platform::LockFile::State::Taken)
        return m_lock->state() == platform::LockFile::State::Failed ? Claim::Failed : Claim::Running;
    // A segment outlives a process that was killed. The last one to detach from it removes it.
    if (m_segment.attach())
        m_segment.detach();
    if (m_segment.create(1))
        write('c');
    return Claim::Won;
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
