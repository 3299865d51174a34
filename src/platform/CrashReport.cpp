#include "platform/CrashReport.h"

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <string_view>

// Everything that the handler calls is async-signal-safe: no allocation, no lock, no stdio.
namespace platform {
namespace {

constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

/// Taken at install time, because localtime() locks.
std::chrono::seconds utc_offset;

/// A text of fixed capacity; what does not fit is dropped.
class FixedText {
public:
    FixedText& Add(std::string_view text) {
        size_ += text.copy(chars_.data() + size_, chars_.size() - 1 - size_);
        return *this;
    }

    FixedText& AddDigits(long number, int width) {
        std::array<char, 20> digits{};
        for (int place = width - 1; place >= 0; --place, number /= 10)
            digits[place] = static_cast<char>('0' + number % 10);
        return Add({digits.data(), static_cast<std::size_t>(width)});
    }

    const char* Chars() const { return chars_.data(); }

    /// True when all of it was written; otherwise errno says why not.
    [[nodiscard]] bool WriteTo(int descriptor) const {
        const ssize_t written = write(descriptor, Chars(), size_);
        if (written >= 0 && static_cast<std::size_t>(written) < size_)
            errno = ENOSPC; // A short write is a full disk or a limit on the file's size.
        return written == static_cast<ssize_t>(size_);
    }

private:
    std::array<char, PATH_MAX> chars_{};
    std::size_t size_ = 0;
};

constexpr int kDumpNameAttempts = 99;

/// The working folder, or "." where it has no path any more.
FixedText WorkingFolder() {
    std::array<char, PATH_MAX> folder{};
    return FixedText().Add(getcwd(folder.data(), folder.size()) ? folder.data() : ".");
}

/// The folder's "<date>_<time>.dmp"; from the second attempt on, with "_<attempt>" before the extension.
FixedText DumpPath(const FixedText& folder, int attempt) {
    using namespace std::chrono;
    const auto now = floor<seconds>(system_clock::now()) + utc_offset;
    const year_month_day date(floor<days>(now));
    const hh_mm_ss time(now - floor<days>(now));

    FixedText path = folder;
    path.Add("/");
    path.AddDigits(int(date.year()), 4).AddDigits(unsigned(date.month()), 2).AddDigits(unsigned(date.day()), 2);
    path.Add("_").AddDigits(time.hours().count(), 2).AddDigits(time.minutes().count(), 2);
    path.AddDigits(time.seconds().count(), 2);
    if (attempt > 1)
        path.Add("_").AddDigits(attempt, attempt < 10 ? 1 : 2);
    return path.Add(".dmp");
}

/// In a folder that others may write, a file at the dump's name may be one of theirs, made to read the dump: the
/// dump takes a name that is free, and only that. -1 with errno set where there is none, EEXIST when all are taken.
int CreateDump(const FixedText& folder, FixedText& path) {
    for (int attempt = 1; attempt <= kDumpNameAttempts; ++attempt) {
        path = DumpPath(folder, attempt);
        const int file = open(path.Chars(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (file >= 0 || errno != EEXIST)
            return file;
    }
    return -1;
}

/// Removes the dump at the path, but only while the name still leads to the file that the descriptor holds: in a folder
/// that others may write, another user may have put a file of hers in its place.
void RemoveDump(const FixedText& path, int file) {
    struct stat made {};
    struct stat named {};
    if (fstat(file, &made) == 0 && fstatat(AT_FDCWD, path.Chars(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        made.st_dev == named.st_dev && made.st_ino == named.st_ino)
        unlink(path.Chars());
}

/// Frames of each end of the crashed thread's stack that a dump holds: the innermost say where it crashed, the
/// outermost what of the program was running. Those between are left out of a deeper stack, as one that a recursion
/// through a library makes.
constexpr int kEndFrames = 128;
/// Deeper than any stack but one that overflowed, whose outermost frames are then lost.
constexpr int kMostFrames = 1 << 16;

/// True when all of it was written; otherwise errno says why not. The frames are written by a call that tells nothing
/// of how it went: the line that ends the backtrace is written only where there was room for all before it.
[[nodiscard]] bool WriteBacktrace(int file) {
    // Outside the stack, which may be the small spare one; only the one thread that reports uses it.
    static std::array<void*, kMostFrames> frames{};
    const int count = backtrace(frames.data(), kMostFrames);
    bool told = true;
    if (count <= 2 * kEndFrames) {
        backtrace_symbols_fd(frames.data(), count, file);
    } else {
        backtrace_symbols_fd(frames.data(), kEndFrames, file);
        const int left_out = count - 2 * kEndFrames;
        int width = 1;
        for (int rest = left_out; rest >= 10; rest /= 10)
            ++width;
        told = FixedText().Add("(").AddDigits(left_out, width).Add(" frames left out)\n").WriteTo(file);
        backtrace_symbols_fd(frames.data() + count - kEndFrames, kEndFrames, file);
    }
    return told && FixedText().Add("(end of the backtrace)\n").WriteTo(file);
}

/// 0 once the dump holds the signal and the backtrace; otherwise the errno that kept it from being made or written.
/// A dump that could not be written is removed again: no empty or cut file is left for one.
int WriteDump(const FixedText& folder, FixedText& path, int signal) {
    const int file = CreateDump(folder, path);
    if (file < 0)
        return errno;
    const bool written =
        FixedText().Add("signal SIG").Add(sigabbrev_np(signal)).Add("\n").WriteTo(file) && WriteBacktrace(file);
    const int reason = written ? 0 : errno;
    if (!written)
        RemoveDump(path, file);
    close(file);
    return reason;
}

void OnFatalSignal(int signal) {
    static std::atomic_flag reporting;
    while (reporting.test_and_set())
        pause(); // Another thread crashed first and is about to end the process.

    const FixedText folder = WorkingFolder();
    FixedText path;
    const int reason = WriteDump(folder, path, signal);
    FixedText message;
    message.Add("I'm so sorry, but the program crashed.\r\n");
    if (reason == 0)
        message.Add("dump file : ").Add(path.Chars());
    else if (reason == EEXIST)
        message.Add("no dump file could be written in ")
            .Add(folder.Chars())
            .Add(": its names of this second are taken");
    else
        message.Add("no dump file could be written in ").Add(folder.Chars()).Add(": ").Add(strerrordesc_np(reason));
    [[maybe_unused]] const bool shown = message.Add("\n").WriteTo(STDERR_FILENO);

    std::signal(signal, SIG_DFL);
    raise(signal);
}

} // namespace

void InstallCrashHandler() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    utc_offset = std::chrono::seconds(local.tm_gmtoff);

    void* frame = nullptr;
    backtrace(&frame, 1); // The first call loads the unwinder, which allocates.

    static std::array<char, 1 << 17> spare_stack; // Lets the handler run after a stack overflow.
    const stack_t stack{.ss_sp = spare_stack.data(), .ss_size = spare_stack.size()};
    sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK;
    sigfillset(&action.sa_mask);
    for (const int signal : kFatalSignals)
        sigaction(signal, &action, nullptr);
}

} // namespace platform
