#include "support/ForeignDrive.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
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
    bool mount_next = false;
    int folders_made = 0;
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

/// Raises or lowers one of root's rights in the thread's effective set, where the permitted set still holds it.
bool SetEffectiveRight(unsigned right, bool raised) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    unsigned& effective = data[right / 32].effective;
    effective = raised ? effective | (1U << (right % 32)) : effective & ~(1U << (right % 32));
    return syscall(SYS_capset, &header, data) == 0;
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
    ++thread.folders_made;
    fchmodat(folder, name, 0777, 0);
    if (std::exchange(thread.mount_next, false) && SetEffectiveRight(CAP_SYS_ADMIN, true)) {
        const std::string place = "/proc/self/fd/" + std::to_string(folder) + '/' + name;
        mount("hers", place.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755,uid=0,gid=0");
        SetEffectiveRight(CAP_SYS_ADMIN, false);
    }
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
    if (own_mounts_ >= 0) {
        // Going back to the mounts of the process also takes the thread to their top folder.
        const int working = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
        setns(own_mounts_, CLONE_NEWNS);
        if (working >= 0) {
            (void)fchdir(working);
            close(working);
        }
        close(own_mounts_);
    }
}

bool DriveOfRoots::MountOnNextFolder() {
    if (!active_ || own_mounts_ >= 0 || !SetEffectiveRight(CAP_SYS_ADMIN, true))
        return false;
    own_mounts_ = open("/proc/thread-self/ns/mnt", O_RDONLY | O_CLOEXEC);
    const bool own = own_mounts_ >= 0 && unshare(CLONE_NEWNS) == 0 &&
                     mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    SetEffectiveRight(CAP_SYS_ADMIN, false);
    thread.mount_next = own;
    return own;
}

int DriveOfRoots::FoldersMade() const {
    return thread.folders_made;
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
