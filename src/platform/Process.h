#pragma once

#include "platform/Handle.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// Programs are started without a shell, in their own folder, with our environment. Of our open files they get only
/// the error stream.
namespace platform {

std::uint64_t CurrentProcessId();

/// A program that we have started. It does not outlive this object and leaves no zombie. Not thread-safe.
class ChildProcess {
public:
    /// Null when the program cannot be started.
    static std::unique_ptr<ChildProcess> Start(const std::filesystem::path& program,
                                               const std::vector<std::string>& arguments);

    /// Kills the child if it still runs, and waits for its end.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    std::uint64_t Id() const { return id_; }
    bool HasExited();
    bool WaitForExit(std::chrono::milliseconds timeout);

    /// Ends the child by force, without waiting for it.
    void Kill();

private:
    explicit ChildProcess(int id) : id_(id) {}

    int id_;
    /// From then on the id may be another process's.
    bool reaped_ = false;
};

/// Starts a program that goes on running after this one has ended.
bool StartDetached(const std::filesystem::path& program, const std::vector<std::string>& arguments = {});

/// The same for a program that is given as its bytes. It runs from a copy in memory that nobody can change, which it
/// gets as one more open file and finds under its own name.
bool StartDetachedImage(std::string_view image, const std::filesystem::path& working_folder);

/// The same for a program in a memory file that is sealed against every change, as SealedMemoryCopy() makes one.
bool StartDetachedSealedImage(int sealed_descriptor, const std::filesystem::path& working_folder);

/// The next `bytes` that a descriptor reads, in a memory file that nobody can change; copied in pieces, so that they
/// are never all in this process's memory. None when fewer can be read, or the copy cannot be made.
Descriptor SealedMemoryCopy(int descriptor, std::uint64_t bytes);

} // namespace platform
