#pragma once

#include <filesystem>

namespace platform {

/// One byte in a file of the user's private folder, through which a later start of the program asks the running one
/// for something. Only the instance that holds the folder's instance lock makes the file, and it removes it when it
/// ends; a later start only writes into it. Nobody waits on it: the running instance reads it when it polls.
class InstanceRequest {
public:
    /// The running instance's side: a new file, 0600, that holds `idle`. The lock must be held: a file that is there
    /// already was left by an instance that was killed, and is replaced. Made() says whether it could be made.
    InstanceRequest(const std::filesystem::path& file, char idle);
    ~InstanceRequest();
    InstanceRequest(const InstanceRequest&) = delete;
    InstanceRequest& operator=(const InstanceRequest&) = delete;

    bool Made() const { return descriptor_ >= 0; }

    /// The byte that was there, leaving `idle` in its place; `idle` when it cannot be read.
    char Take();

    /// A later start's side: writes the byte into the running instance's file. False when there is none, or when what
    /// bears the name is not a plain file of the user's.
    [[nodiscard]] static bool Send(const std::filesystem::path& file, char request);

private:
    std::filesystem::path file_;
    char idle_;
    int descriptor_ = -1;
};

} // namespace platform
