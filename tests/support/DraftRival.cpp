#include "support/DraftRival.h"

#include "support/TimeBounds.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarkPrefix = ".rival-mark-";

std::atomic<bool> unnamed_files_refused = false;

template <class Function> Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

std::atomic<int> draft_names_to_take = 0;
std::atomic<int> draft_names_taken = 0;

bool IsUnnamed(int flags) {
    return (flags & O_TMPFILE) == O_TMPFILE;
}

mode_t ModeOf(int flags, va_list rest) {
    return (flags & O_CREAT) || IsUnnamed(flags) ? va_arg(rest, mode_t) : 0;
}

int OpenUnlessRefused(const char* real_name, const char* path, int flags, va_list rest) {
    const mode_t mode = ModeOf(flags, rest);
    if (IsUnnamed(flags) && unnamed_files_refused) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return Real<int(const char*, int, ...)>(real_name)(path, flags, mode);
}

/// She who guessed the name makes her file there first, open to everybody.
void TakeDraftNameFirst(const char* real_name, int folder, const char* path, int flags) {
    if ((flags & O_CREAT) == 0 || !fs::path(path).filename().string().starts_with(".sonaro-draft-"))
        return;
    for (int left = draft_names_to_take; left > 0;) {
        if (draft_names_to_take.compare_exchange_weak(left, left - 1)) {
            const int hers =
                Real<int(int, const char*, int, ...)>(real_name)(folder, path, O_WRONLY | O_CREAT | O_EXCL, 0666);
            if (hers >= 0 && write(hers, "hers", 4) == 4)
                ++draft_names_taken;
            if (hers >= 0)
                close(hers);
            return;
        }
    }
}

int OpenAtUnlessRefused(const char* real_name, int folder, const char* path, int flags, va_list rest) {
    const mode_t mode = ModeOf(flags, rest);
    if (IsUnnamed(flags) && unnamed_files_refused) {
        errno = EOPNOTSUPP;
        return -1;
    }
    TakeDraftNameFirst(real_name, folder, path, flags);
    return Real<int(int, const char*, int, ...)>(real_name)(folder, path, flags, mode);
}

} // namespace

// This binary's own definitions come first, also for the calls of the libraries that it links statically.
extern "C" int open(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int descriptor = OpenUnlessRefused("open", path, flags, rest);
    va_end(rest);
    return descriptor;
}

extern "C" int open64(const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int descriptor = OpenUnlessRefused("open64", path, flags, rest);
    va_end(rest);
    return descriptor;
}

extern "C" int openat(int folder, const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int descriptor = OpenAtUnlessRefused("openat", folder, path, flags, rest);
    va_end(rest);
    return descriptor;
}

extern "C" int openat64(int folder, const char* path, int flags, ...) {
    va_list rest;
    va_start(rest, flags);
    const int descriptor = OpenAtUnlessRefused("openat64", folder, path, flags, rest);
    va_end(rest);
    return descriptor;
}

namespace test {

DraftRival::DraftRival(const fs::path& folder, const fs::path& victim) : folder_(folder), victim_(victim) {
    watch_ = inotify_init1(IN_CLOEXEC);
    if (watch_ < 0 || inotify_add_watch(watch_, folder.c_str(), IN_CREATE) < 0 || pipe2(stop_, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot watch " + folder.string());
    thread_ = std::thread([this] { Watch(); });
}

DraftRival::~DraftRival() {
    (void)!write(stop_[1], "x", 1);
    thread_.join();
    for (const int descriptor : {watch_, stop_[0], stop_[1]})
        close(descriptor);
}

bool DraftRival::AwaitSwap() const {
    const auto deadline = std::chrono::steady_clock::now() + Widened(std::chrono::seconds(5));
    while (swaps_ == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return swaps_ > 0;
}

int DraftRival::Swaps() const {
    CatchUp();
    return swaps_;
}

/// The folder's events come in order: once she has seen a mark made now, she has handled every draft made before it.
void DraftRival::CatchUp() const {
    const int mark = ++marks_made_;
    const fs::path name = folder_ / (std::string(kMarkPrefix) + std::to_string(mark));
    const int descriptor = open(name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw std::runtime_error("cannot mark " + name.string());
    close(descriptor);
    const auto deadline = std::chrono::steady_clock::now() + Widened(std::chrono::seconds(5));
    while (marks_seen_ < mark && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    fs::remove(name);
    if (marks_seen_ < mark)
        throw std::runtime_error("the rival did not catch up in " + folder_.string());
}

void DraftRival::Watch() {
    alignas(inotify_event) std::array<char, 4096> events{};
    for (;;) {
        std::array<pollfd, 2> waits{pollfd{watch_, POLLIN, 0}, pollfd{stop_[0], POLLIN, 0}};
        if (poll(waits.data(), waits.size(), -1) < 0 && errno == EINTR)
            continue;
        if (waits[1].revents)
            return;
        const ssize_t size = read(watch_, events.data(), events.size());
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            const std::string_view name = event->len ? event->name : "";
            if (name.starts_with(kMarkPrefix))
                marks_seen_ = std::stoi(std::string(name.substr(kMarkPrefix.size())));
            if (!name.starts_with(".sonaro-draft-"))
                continue;
            const fs::path link = folder_ / ".rival-link";
            std::error_code error;
            fs::create_symlink(victim_, link, error);
            fs::rename(link, folder_ / name, error);
            if (!error)
                ++swaps_;
        }
    }
}

WithoutUnnamedFiles::WithoutUnnamedFiles(bool refuse) : was_refused_(unnamed_files_refused.exchange(refuse)) {}

WithoutUnnamedFiles::~WithoutUnnamedFiles() {
    unnamed_files_refused = was_refused_;
}

DraftNamesTakenFirst::DraftNamesTakenFirst(int names) : taken_before_(draft_names_taken) {
    draft_names_to_take = names;
}

DraftNamesTakenFirst::~DraftNamesTakenFirst() {
    draft_names_to_take = 0;
}

int DraftNamesTakenFirst::Taken() const {
    return draft_names_taken - taken_before_;
}

} // namespace test
