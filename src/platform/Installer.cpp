#include "platform/Installer.h"

#include "platform/Crypto.h"
#include "platform/Handle.h"
#include "platform/Process.h"
#include "platform/WholeFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

using namespace std::chrono_literals;

/// How often the pages that a check has read are let go: at the speed of the hash, some 10 MB.
constexpr auto kTrimPeriod = 10ms;

constexpr std::size_t kCopyPieceBytes = std::size_t{1} << 20;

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
/// every few milliseconds, and the kernel reads a page again should it be wanted. The map must be of a file that
/// nobody else can cut short, since a read past its end would end the program.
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

enum class Copied { Whole, FileEnded, NotWritten };

/// The first `bytes` of one file into another, a piece at a time.
Copied CopyPieces(int from, int to, std::uint64_t bytes) {
    std::vector<char> piece(kCopyPieceBytes);
    for (std::uint64_t done = 0; done < bytes;) {
        const ssize_t read_bytes =
            pread(from, piece.data(), std::min<std::uint64_t>(piece.size(), bytes - done), static_cast<off_t>(done));
        if (read_bytes < 0 && errno == EINTR)
            continue;
        if (read_bytes <= 0)
            return Copied::FileEnded;
        if (!WriteAll(to, {piece.data(), static_cast<std::size_t>(read_bytes)}))
            return Copied::NotWritten;
        done += static_cast<std::uint64_t>(read_bytes);
    }
    return Copied::Whole;
}

/// A copy of the program that nobody else can cut short or change, so that a map of it is safe whatever becomes of
/// the file meanwhile: an unnamed file of ours on the file's own disk, which no other process can open by a name, or,
/// where that disk cannot hold one, a sealed file in memory. None when the file yields fewer bytes.
Descriptor PrivateCopy(int descriptor, std::uint64_t program_bytes, const std::filesystem::path& folder) {
    Descriptor copy(open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    const Copied copied = copy ? CopyPieces(descriptor, copy.get(), program_bytes) : Copied::NotWritten;
    if (copied == Copied::Whole)
        return copy;
    if (copied == Copied::FileEnded || lseek(descriptor, 0, SEEK_SET) != 0)
        return Descriptor();
    return SealedMemoryCopy(descriptor, program_bytes);
}

/// The size of the program in an installer of `file_bytes`; empty where there is no room for one.
std::optional<std::uint64_t> ProgramBytes(std::optional<std::uint64_t> file_bytes) {
    return file_bytes && *file_bytes > kSignatureBytes ? std::optional(*file_bytes - kSignatureBytes) : std::nullopt;
}

} // namespace

bool IsSignedInstaller(const std::filesystem::path& file, std::string_view public_key) {
    const Descriptor descriptor = OpenRegularFile(file);
    const auto program_bytes = descriptor ? ProgramBytes(SizeOf(descriptor.get())) : std::nullopt;
    if (!program_bytes)
        return false;
    // Copied first, and the signature read after it, as for a launch.
    const Descriptor program =
        PrivateCopy(descriptor.get(), *program_bytes, file.has_parent_path() ? file.parent_path() : ".");
    const auto signature = program ? ReadSignature(descriptor.get(), *program_bytes) : std::nullopt;
    return signature && Verifies(program.get(), *program_bytes, *signature, public_key);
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
