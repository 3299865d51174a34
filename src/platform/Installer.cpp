#include "platform/Installer.h"

#include "platform/Crypto.h"
#include "platform/Handle.h"
#include "platform/Process.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;

/// How often the pages that a check has read are let go: at the speed of the hash, some 10 MB.
constexpr auto kTrimPeriod = 10ms;

/// Without following a link in its place, and without waiting for a writer of a FIFO put there.
Descriptor OpenRegularFile(const std::filesystem::path& file) {
    Descriptor descriptor(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat status {};
    if (!descriptor || fstat(descriptor.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return Descriptor();
    return descriptor;
}

std::optional<std::uint64_t> SizeOf(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 ? std::optional<std::uint64_t>(status.st_size) : std::nullopt;
}

/// The signature that follows a program of `program_bytes`, read from there on. Empty when it is not there whole.
std::optional<std::string> ReadSignature(int descriptor, std::uint64_t program_bytes) {
    std::string signature(kSignatureBytes, '\0');
    ssize_t read_bytes = 0;
    do
        read_bytes = pread(descriptor, signature.data(), signature.size(), static_cast<off_t>(program_bytes));
    while (read_bytes < 0 && errno == EINTR);
    return read_bytes == static_cast<ssize_t>(signature.size()) ? std::optional(signature) : std::nullopt;
}

/// Ed25519 takes its message whole, so the check reads the program's bytes through a map of them. Held whole, an
/// installer of its limit would cost its size in memory: while the check runs, the pages that it has read are let go
/// every few milliseconds, and the kernel reads a page again should it be wanted.
bool Verifies(int descriptor, std::uint64_t program_bytes, std::string_view signature, std::string_view public_key) {
    const auto key = FromBase64(public_key);
    if (!key || program_bytes == 0)
        return false;
    const auto size = static_cast<std::size_t>(program_bytes);
    void* const map = mmap(nullptr, size, PROT_READ, MAP_SHARED, descriptor, 0);
    if (map == MAP_FAILED)
        return false;
    bool verified = false;
    {
        std::mutex mutex;
        std::condition_variable_any tick;
        const std::jthread trimmer([&](const std::stop_token& stop) {
            std::unique_lock lock(mutex);
            while (!tick.wait_for(lock, stop, kTrimPeriod, [] { return false; }) && !stop.stop_requested()) {
                if (madvise(map, size, MADV_DONTNEED) != 0) // The pages then stay until the check ends.
                    return;
            }
        });
        verified = VerifySignature(*key, {static_cast<const char*>(map), size}, signature);
    }
    munmap(map, size);
    return verified;
}

/// The size of the program in an installer of `file_bytes`; empty where there is no room for one.
std::optional<std::uint64_t> ProgramBytes(std::optional<std::uint64_t> file_bytes) {
    return file_bytes && *file_bytes > kSignatureBytes ? std::optional(*file_bytes - kSignatureBytes) : std::nullopt;
}

} // namespace

bool IsSignedInstaller(const std::filesystem::path& file, std::string_view public_key) {
    const Descriptor descriptor = OpenRegularFile(file);
    const auto program_bytes = descriptor ? ProgramBytes(SizeOf(descriptor.get())) : std::nullopt;
    const auto signature = program_bytes ? ReadSignature(descriptor.get(), *program_bytes) : std::nullopt;
    return signature && Verifies(descriptor.get(), *program_bytes, *signature, public_key);
}

bool LaunchInstaller(const std::filesystem::path& file, std::string_view public_key) {
    const Descriptor descriptor = OpenRegularFile(file);
    const auto program_bytes = descriptor ? ProgramBytes(SizeOf(descriptor.get())) : std::nullopt;
    if (!program_bytes)
        return false;
    // Copied first, and the signature read after it: what is verified is what runs.
    const Descriptor program = SealedMemoryCopy(descriptor.get(), *program_bytes);
    const auto signature = program ? ReadSignature(descriptor.get(), *program_bytes) : std::nullopt;
    return signature && Verifies(program.get(), *program_bytes, *signature, public_key) &&
           StartDetachedSealedImage(program.get(), file.parent_path());
}

} // namespace platform
