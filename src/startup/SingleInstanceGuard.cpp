#include "startup/SingleInstanceGuard.h"

#include "app/Files.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>

namespace {

std::filesystem::path lockFile(const QString& folder) {
    return (folder + "/.instance.lock").toStdString();
}

std::filesystem::path requestFile(const QString& folder) {
    return (folder + "/.instance.request").toStdString();
}

constexpr char kShowRequest = 'o';
constexpr char kNoRequest = 'c';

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
      m_lockMayBeOpen(platform::MayBeOpenToOthers(lockFile(m_folder))) {}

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
    m_request.emplace(requestFile(m_folder), kNoRequest);
    return Claim::Won;
}

void SingleInstanceGuard::askRunningInstanceToShow() {
    // An instance that could not make the file still runs; its window is then not raised.
    if (!platform::InstanceRequest::Send(requestFile(m_folder), kShowRequest))
        qInfo("The running instance cannot be asked to come forward.");
}
