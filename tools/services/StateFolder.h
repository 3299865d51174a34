#pragma once

#include "platform/LockFile.h"
#include "services/Server.h"

#include <filesystem>
#include <optional>
#include <string>

namespace services {

/// Why the file cannot be written, from the errno of the attempt.
std::string WhyNotWritten(const std::filesystem::path& file, int error);

/// Keeps a state folder to one running set of services: an exclusive lock on its file "lock", which ends with its
/// process, however that ends. The folder and the file are the user's alone, so nobody else can hold the lock.
class StateLock {
public:
    /// Makes the folder private and takes the lock where it is free; where the folder or the file was open to others,
    /// on a new file. Throws std::runtime_error when the folder cannot be made or the lock cannot be written.
    explicit StateLock(const std::filesystem::path& state_folder);

    /// False when services of the folder that are already running hold it.
    bool Held() const { return lock_ && lock_->state() == platform::LockFile::State::Taken; }

private:
    std::optional<platform::LockFile> lock_;
};

/// Answers a challenge with a signature under the folder's key "instance", which only the user can read.
void AddInstanceProofRoute(Server& server, const std::filesystem::path& state_folder);

struct OwnServicesCheck {
    std::string why_not; ///< Empty when they proved to be the folder's own.
    bool silent = false; ///< Something took the challenge there and did not answer it in time.
};

/// Whether the services that the folder's "deployment.json" points at are running and answer the challenge under
/// the folder's key; otherwise why they do not count as the folder's own. Whatever listens there learns nothing.
OwnServicesCheck CheckOwnServices(const std::filesystem::path& state_folder);

} // namespace services
