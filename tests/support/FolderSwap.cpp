/*
 * Defines renameat2, rename and linkat for the whole binary: each passes its call on to the real
 * function and, at one chosen moment, replaces a folder with a link. A FolderSwap arms the swap in
 * state that the process shares. The first wrapped call that matches the moment takes it, so one
 * arming gives one swap at most.
 */
#include "support/FolderSwap.h"

#include "support/Files.h"

#include <dlfcn.h>
#include <fcntl.h>

#include <mutex>
#include <optional>
#include <utility>

namespace fs = std::filesystem;

namespace {

struct Armed {
    fs::path folder;
    fs::path other;
    test::FolderSwap::When when;
};

std::mutex swap_mutex;
std::optional<Armed> armed;
bool swapped = false;

template <class Function> Function* Real(const char* name) {
    // RTLD_NEXT looks past this binary. A lookup that found the wrapper again would recurse
    // without end.
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// The swap renames too, and then finds nothing armed.
void SwapAt(test::FolderSwap::When when) {
    std::optional<Armed> now;
    {
        const std::scoped_lock lock(swap_mutex);
        if (!armed || armed->when != when)
            return;
        // Taken under the lock, but the swap runs after its release: its own rename comes back
        // here on the same thread and would deadlock on a mutex still held.
        now = std::exchange(armed, std::nullopt);
    }
    test::SwapFolderForLink(now->folder, now->other);
    const std::scoped_lock lock(swap_mutex);
    swapped = true;
}

int AfterARename(int result) {
    // A failed rename leaves the swap armed for a later one that succeeds.
    if (result == 0)
        SwapAt(test::FolderSwap::When::kAfterARename);
    return result;
}

} // namespace

// This binary's own definitions come first, also for the calls of the libraries that it links statically.
extern "C" int renameat2(int from_folder, const char* from, int to_folder, const char* to, unsigned flags) noexcept {
    using Function = int(int, const char*, int, const char*, unsigned);
    return AfterARename(Real<Function>("renameat2")(from_folder, from, to_folder, to, flags));
}

extern "C" int rename(const char* from, const char* to) noexcept {
    return AfterARename(Real<int(const char*, const char*)>("rename")(from, to));
}

extern "C" int linkat(int from_folder, const char* from, int to_folder, const char* to, int flags) noexcept {
    if (flags == AT_EMPTY_PATH)
        SwapAt(test::FolderSwap::When::kBeforeADraftsName);
    return Real<int(int, const char*, int, const char*, int)>("linkat")(from_folder, from, to_folder, to, flags);
}

namespace test {

FolderSwap::FolderSwap(const fs::path& folder, const fs::path& other, When when) {
    const std::scoped_lock lock(swap_mutex);
    armed = Armed{folder, other, when};
    // A new arming forgets the result of the one before.
    swapped = false;
}

FolderSwap::~FolderSwap() {
    const std::scoped_lock lock(swap_mutex);
    armed.reset();
}

bool FolderSwap::Swapped() const {
    const std::scoped_lock lock(swap_mutex);
    return swapped;
}

} // namespace test
