#include "support/ForeignDrive.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace {

struct Thread {
    bool roots_drive = false;
    std::optional<uid_t> rival;
    const std::set<std::string>* refused = nullptr;
};
thread_local Thread thread;

template <class Function> Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

/// The calls of the thread alone: glibc's setresuid changes every thread of the process.
bool SetEffectiveUser(uid_t user) {
    return syscall(SYS_setresuid, -1, user, -1) == 0;
}

} // namespace

// This binary's own definition comes first, also for the calls of the libraries that it links statically.
extern "C" int mkdirat(int folder, const char* name, mode_t mode) noexcept {
    using Function = int(int, const char*, mode_t);
    if (thread.refused && thread.refused->contains(name)) {
        errno = EINVAL;
        return -1;
    }
    const int made = Real<Function>("mkdirat")(folder, name, mode);
    if (made != 0 || !thread.roots_drive)
        return made;
    fchmodat(folder, name, 0777, 0);
    if (const std::optional<uid_t> rival = std::exchange(thread.rival, std::nullopt)) {
        const std::string moved = name + std::string(".made");
        renameat(folder, name, folder, moved.c_str());
        Real<Function>("mkdirat")(folder, name, 0777);
        fchownat(folder, name, *rival, *rival, AT_SYMLINK_NOFOLLOW);
        fchmodat(folder, name, 0777, 0);
    }
    return made;
}

namespace test {

DriveOfRoots::DriveOfRoots(uid_t user) {
    if (geteuid() != 0 || !SetEffectiveUser(user))
        return;
    // What the thread makes is then root's; the change of the effective user took the rights of root away, and this
    // gives back those on files, of which OrdinaryFileRights keeps only the owner's.
    syscall(SYS_setfsuid, 0);
    rights_.emplace();
    active_ = true;
    thread.roots_drive = true;
}

DriveOfRoots::~DriveOfRoots() {
    if (!active_)
        return;
    thread = Thread{.refused = thread.refused};
    rights_.reset();
    SetEffectiveUser(0);
}

void DriveOfRoots::SwapNextFolderFor(uid_t rival) {
    thread.rival = rival;
}

RefusedFolderNames::RefusedFolderNames(std::set<std::string> names) : names_(std::move(names)) {
    thread.refused = &names_;
}

RefusedFolderNames::~RefusedFolderNames() {
    thread.refused = nullptr;
}

} // namespace test
