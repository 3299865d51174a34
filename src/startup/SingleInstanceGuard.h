#pragma once

#include "platform/InstanceRequest.h"
#include "platform/LockFile.h"

#include <QString>

#include <optional>

/// Keeps a user to one running instance. A lock on a file in the user's private data folder decides, because it ends
/// with its process, however that ends; only the user can open the file. One byte in a second file there carries the
/// request to come forward: a later start leaves 'o' in it; the main window polls the byte, shows itself and writes
/// 'c' again. Nothing that another user could make first, as an object at a System V key, is used or waited on.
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

    /// Null until the claim is won, and where the request's file could not be made: that instance then cannot be
    /// asked to come forward, but it runs.
    platform::InstanceRequest* showRequest() { return m_request && m_request->Made() ? &*m_request : nullptr; }

private:
    QString m_folder;
    bool m_lockMayBeOpen;
    int m_replaceFailure = 0;
    std::optional<platform::LockFile> m_lock;
    std::optional<platform::InstanceRequest> m_request; // Removed while the lock is still held.
};
