#include "platform/SetAside.h"

#include "platform/Handle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace platform {
namespace {

constexpr int kMaxLabels = 100;

/// A folder, opened once, that every step on the names in it goes through.
class Folder {
public:
    explicit Folder(const std::filesystem::path& path)
        : descriptor_(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

    bool isOpen() const { return static_cast<bool>(descriptor_); }

    /// Nothing when there is no such entry, or it cannot be looked at.
    std::optional<struct stat> status(const std::string& name) const {
        struct stat found {};
        if (fstatat(descriptor_.get(), name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0)
            return std::nullopt;
        return found;
    }

    bool exists(const std::string& name) const { return status(name) || errno != ENOENT; }

    bool rename(const std::string& from, const std::string& to) const {
        return renameat2(descriptor_.get(), from.c_str(), descriptor_.get(), to.c_str(), RENAME_NOREPLACE) == 0;
    }

private:
    Descriptor descriptor_;
};

/// The entry's new name, or nothing when one of the names with the suffixes is taken.
std::optional<std::string> freeLabel(const Folder& folder, const std::string& label,
                                     std::span<const std::string> suffixes) {
    for (int number = 1; number <= kMaxLabels; ++number) {
        const std::string candidate = number == 1 ? label : label + '-' + std::to_string(number);
        bool free = !folder.exists(candidate);
        for (const std::string& suffix : suffixes)
            free = free && !folder.exists(candidate + suffix);
        if (free)
            return candidate;
    }
    errno = EEXIST;
    return std::nullopt;
}

} // namespace

EntryKind KindOfEntry(const std::filesystem::path& folder, const std::string& name) {
    const Folder opened(folder);
    if (!opened.isOpen())
        return EntryKind::Other;
    const std::optional<struct stat> found = opened.status(name);
    if (!found)
        return errno == ENOENT ? EntryKind::Missing : EntryKind::Other;
    return S_ISREG(found->st_mode) && found->st_uid == geteuid() ? EntryKind::OwnFile : EntryKind::Other;
}

std::optional<std::string> SetAside(const std::filesystem::path& folder, const std::string& name,
                                    std::span<const std::string> companionSuffixes, const std::string& label) {
    const Folder opened(folder);
    if (!opened.isOpen())
        return std::nullopt;
    const std::optional<std::string> target = freeLabel(opened, label, companionSuffixes);
    if (!target)
        return std::nullopt;
    for (const std::string& suffix : companionSuffixes) {
        if (opened.status(name + suffix) && !opened.rename(name + suffix, *target + suffix))
            return std::nullopt;
    }
    if (!opened.rename(name, *target))
        return std::nullopt;
    return target;
}

} // namespace platform
