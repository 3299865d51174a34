#include "platform/Folders.h"

#include "support/Files.h"
#include "support/PrivateHome.h"

#include <dlfcn.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

/// The error that the reading of an access list meets while it is not 0, as on a failing disk.
std::atomic<int> access_list_error = 0;

} // namespace

// This binary's own definition comes first, also for the calls of the libraries that it links statically.
extern "C" ssize_t getxattr(const char* path, const char* name, void* value, size_t size) noexcept {
    if (const int error = access_list_error.load(); error != 0 && std::string_view(name) == "system.posix_acl_access") {
        errno = error;
        return -1;
    }
    using Function = ssize_t(const char*, const char*, void*, size_t);
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, "getxattr"))(path, name, value, size);
}

namespace {

namespace fs = std::filesystem;

fs::perms ModeOf(const fs::path& path) {
    return fs::status(path).permissions();
}

TEST(Folders, LocalDataNeverDependsOnTheWorkingFolder) {
    struct Case {
        const char* local_app_data;
        const char* data_home;
        const char* expected;
    };
    const test::ScopedEnvironment home("HOME", "/home/ann");
    for (const Case& c : {Case{"/local", "/xdg", "/local"}, Case{"", "/xdg", "/xdg"},
                          Case{"", "", "/home/ann/.local/share"}, Case{"", "relative", "/home/ann/.local/share"}}) {
        const test::ScopedEnvironment local("LOCALAPPDATA", c.local_app_data);
        const test::ScopedEnvironment data("XDG_DATA_HOME", c.data_home);
        EXPECT_EQ(platform::ModelsFolder("Sonaro"), std::string(c.expected) + "/Sonaro/Models");
    }
}

/// What the program makes is private; a folder of the user's above it keeps its mode.
TEST(Folders, APrivateFolderIsTheUsersAloneAndLeavesItsParentsAlone) {
    constexpr auto kOpen = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    const fs::path users = test::NewFolder("users");
    fs::permissions(users, kOpen);
    struct Case {
        const char* argument;
        std::vector<const char*> made_private;
    };
    for (const auto& [argument, made_private] :
         {Case{"new/deeper", {"new", "new/deeper"}}, Case{"made-earlier", {"made-earlier"}},
          Case{"made-earlier/", {"made-earlier"}}}) {
        fs::create_directories(users / "made-earlier");
        fs::permissions(users / "made-earlier", kOpen);
        ASSERT_TRUE(platform::MakePrivateFolder(users / argument)) << argument;
        for (const char* folder : made_private)
            EXPECT_EQ(ModeOf(users / folder), fs::perms::owner_all) << argument << ": " << folder;
        EXPECT_EQ(ModeOf(users), kOpen) << argument;
    }
    EXPECT_FALSE(platform::MakePrivateFolder(test::WriteFile(users / "file", "") / "below"));
}

/// Whoever owns the folder, or the link at its place, decides who enters it: such a folder is not the program's own.
TEST(Folders, AFolderOrALinkThatAnotherUserMadeIsRefused) {
    constexpr uid_t kNobody = 65534;
    constexpr auto kOpen = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all;
    ASSERT_NE(geteuid(), kNobody);
    const fs::path users = test::NewFolder("shared");
    const auto folderOf = [&](const char* name, uid_t owner) {
        fs::create_directories(users / name);
        fs::permissions(users / name, kOpen);
        EXPECT_EQ(lchown((users / name).c_str(), owner, owner), 0) << name;
        return users / name;
    };
    const auto linkTo = [&](const char* name, const fs::path& target, uid_t owner) {
        fs::create_directory_symlink(target, users / name);
        EXPECT_EQ(lchown((users / name).c_str(), owner, owner), 0) << name;
        return users / name;
    };
    const fs::path theirs = folderOf("theirs", kNobody);
    const fs::path mine = folderOf("mine", geteuid());
    for (const fs::path& refused : {theirs, linkTo("their-link", mine, kNobody), linkTo("my-link", theirs, geteuid())})
        EXPECT_FALSE(platform::MakePrivateFolder(refused)) << refused;
    EXPECT_EQ(ModeOf(theirs), kOpen);

    EXPECT_TRUE(platform::MakePrivateFolder(linkTo("my-own-link", mine, geteuid())));
    EXPECT_EQ(ModeOf(mine), fs::perms::owner_all);
}

/// She who may rename a folder above ours can put one of hers in its place while the program runs.
TEST(Folders, AFolderBelowOneThatAnotherUserControlsIsRefused) {
    constexpr uid_t kNobody = 65534;
    using enum fs::perms;
    struct Case {
        const char* name;
        uid_t owner;
        fs::perms mode;
        bool accepted;
    };
    for (const auto& [name, owner, mode, accepted] : {
             Case{"hers", kNobody, owner_all | group_all | others_all, false},
             Case{"hers-closed", kNobody, owner_all | group_read | group_exec | others_read | others_exec, false},
             Case{"hers-sticky", kNobody, owner_all | group_all | others_all | sticky_bit, false},
             Case{"open-to-all", geteuid(), owner_all | group_all | others_all, false},
             Case{"shared-sticky", geteuid(), owner_all | group_all | others_all | sticky_bit, true},
             Case{"mine", geteuid(), owner_all | group_read | group_exec | others_read | others_exec, true},
         }) {
        const fs::path parent = test::NewFolder(name);
        ASSERT_EQ(chown(parent.c_str(), owner, owner), 0) << name;
        fs::permissions(parent, mode);
        for (const char* below : {"state", "deeper/state"}) {
            EXPECT_EQ(platform::MakePrivateFolder(parent / below), accepted) << name << "/" << below;
            EXPECT_EQ(fs::exists(parent / below), accepted) << name << "/" << below;
        }
        EXPECT_EQ(ModeOf(parent), mode) << name;
    }
}

/// True when no user but this one has the group: her own private group.
bool IsPrivateGroup(gid_t group) {
    const ::group* entry = getgrgid(group);
    if (!entry || entry->gr_mem[0] != nullptr)
        return false;
    bool alone = true;
    setpwent();
    while (const passwd* user = getpwent())
        alone = alone && (user->pw_gid != group || user->pw_uid == geteuid());
    endpwent();
    return alone;
}

/// A group that another user has may rename what is in a folder that it may write, as may a user or a group that
/// the folder's access list lets write; the user's own private group may not, and the sticky bit stops them all.
TEST(Folders, AFolderBelowOneThatAGroupOrAnAccessListLetsAnotherUserWriteIsRefused) {
    constexpr gid_t kNogroup = 65534; // The primary group of nobody.
    using enum fs::perms;
    constexpr auto kGroupWrites = owner_all | group_all | others_read | others_exec;
    constexpr auto kPlain = owner_all | group_read | group_exec | others_read | others_exec;
    struct Case {
        const char* name;
        gid_t group;
        fs::perms mode;
        bool access_list;
        bool accepted;
    };
    if (!IsPrivateGroup(getegid()))
        GTEST_SKIP() << "the user's group is not hers alone here";
    for (const auto& [name, group, mode, access_list, accepted] : {
             Case{"shared-group", kNogroup, kGroupWrites, false, false},
             Case{"shared-group-sticky", kNogroup, kGroupWrites | sticky_bit, false, true},
             Case{"own-group", getegid(), kGroupWrites, false, true},
             Case{"access-list", getegid(), kPlain, true, false},
             Case{"access-list-sticky", getegid(), kPlain | sticky_bit, true, true},
             Case{"plain", getegid(), kPlain, false, true},
         }) {
        const fs::path parent = test::NewFolder(name);
        if (chown(parent.c_str(), geteuid(), group) != 0)
            GTEST_SKIP() << "only root can give a folder a group that she is not in";
        fs::permissions(parent, mode);
        if (access_list && !test::GrantThroughAccessList(parent, 65534))
            GTEST_SKIP() << "this file system keeps no access lists";
        for (const char* below : {"state", "deeper/state"}) {
            EXPECT_EQ(platform::MakePrivateFolder(parent / below), accepted) << name << "/" << below;
            EXPECT_EQ(fs::exists(parent / below), accepted) << name << "/" << below;
        }
    }
}

/// A link of ours that leads below a folder of hers, or one in a folder of hers, is no safer than that folder.
TEST(Folders, AFolderReachedThroughAnotherUsersFolderIsRefused) {
    constexpr uid_t kNobody = 65534;
    const fs::path hers = test::NewFolder("hers");
    ASSERT_EQ(chown(hers.c_str(), kNobody, kNobody), 0);
    fs::create_directory(hers / "inside");
    const fs::path mine = test::NewFolder("mine");
    fs::create_directory_symlink(hers / "inside", mine / "link");
    EXPECT_FALSE(platform::MakePrivateFolder(mine / "link/state"));
    EXPECT_FALSE(fs::exists(hers / "inside/state"));
}

/// Once its parents were found to be the user's and root's alone, nobody else can take the folder from under the
/// program: a later call looks at the folder itself, and the check of a new folder stays whole.
TEST(Folders, AFolderIsCheckedBelowItsParentsOnceAndItselfEachTime) {
    constexpr uid_t kNobody = 65534;
    const fs::path parent = test::NewFolder("parent");
    const fs::path folder = parent / "state";
    ASSERT_TRUE(platform::MakePrivateFolder(folder));
    ASSERT_EQ(chown(parent.c_str(), kNobody, kNobody), 0); // Only root could, and root may.

    EXPECT_TRUE(platform::MakePrivateFolder(folder));
    EXPECT_TRUE(platform::MakePrivateFolder(parent / "state/"));
    EXPECT_FALSE(platform::MakePrivateFolder(parent / "other"));

    using enum fs::perms;
    for (const fs::perms opened : {others_read | others_exec, group_read | group_exec}) {
        fs::permissions(folder, owner_all | opened);
        EXPECT_FALSE(platform::MakePrivateFolder(folder)) << "a changed folder is checked whole again";
    }
    fs::permissions(folder, owner_all);
    fs::rename(folder, parent / "mine-moved");
    fs::create_directory_symlink(parent / "mine-moved", folder);
    EXPECT_FALSE(platform::MakePrivateFolder(folder)) << "a link in its place to a private folder of the user's";
    fs::remove(folder);
    fs::rename(parent / "mine-moved", folder);
    ASSERT_EQ(chown(parent.c_str(), geteuid(), geteuid()), 0);
    EXPECT_TRUE(platform::MakePrivateFolder(folder));
    EXPECT_EQ(ModeOf(folder), fs::perms::owner_all);

    fs::remove(folder);
    fs::create_directory(parent / "theirs");
    ASSERT_EQ(chown((parent / "theirs").c_str(), kNobody, kNobody), 0);
    fs::create_directory_symlink(parent / "theirs", folder);
    EXPECT_FALSE(platform::MakePrivateFolder(folder)) << "a link in its place";
}

/// ann, of the made-up lists below: a user who is not root, with a private group of her own.
constexpr uid_t kAnn = 4242;
constexpr gid_t kAnnsGroup = 4242;
constexpr gid_t kCrew = 4243;
constexpr int kNoListsOfItsOwn = 77;
constexpr int kNotPrepared = 78;

/// The answer of `question`, asked as ann in a child that sees made-up lists of users and groups (`groups` added to
/// those of root, ann and nobody, `users` put before theirs) in place of the system's, and a fresh /mnt, in which
/// `prepare` makes the parent as root. Nothing where no process may see lists of its own (one that is not root).
std::optional<bool> AskedAsAnn(const std::string& groups, const std::function<bool(const fs::path&)>& prepare,
                               const std::function<bool()>& question, const std::string& users = "") {
    const pid_t child = fork();
    if (child == 0) {
        try {
            if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                mount("sonaro-test", "/mnt", "tmpfs", 0, "mode=0755") != 0)
                _exit(kNoListsOfItsOwn);
            test::WriteFile("/mnt/passwd", users + "root:x:0:0::/root:/bin/sh\nann:x:4242:4242::/:/bin/false\n"
                                                   "nobody:x:65534:65534::/:/bin/false\n");
            test::WriteFile("/mnt/group", "root:x:0:\nann:x:4242:\nnogroup:x:65534:\n" + groups);
            if (mount("/mnt/passwd", "/etc/passwd", nullptr, MS_BIND, nullptr) != 0 ||
                mount("/mnt/group", "/etc/group", nullptr, MS_BIND, nullptr) != 0)
                _exit(kNoListsOfItsOwn);
            fs::create_directory("/mnt/parent");
            if (!prepare("/mnt/parent"))
                _exit(kNotPrepared);
            if (setgroups(0, nullptr) != 0 || setgid(kAnnsGroup) != 0 || setuid(kAnn) != 0)
                _exit(kNoListsOfItsOwn);
            _exit(question() ? 0 : 1);
        } catch (...) {
            _exit(kNotPrepared);
        }
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << status;
    const int code = WEXITSTATUS(status);
    if (code == kNoListsOfItsOwn)
        return std::nullopt;
    EXPECT_NE(code, kNotPrepared) << "this file system keeps no access lists";
    return code == 0;
}

/// Whether ann's private folder /mnt/parent/state is accepted.
std::optional<bool> AcceptedForAnn(const std::string& groups, const std::function<bool(const fs::path&)>& prepare,
                                   const std::string& users = "") {
    return AskedAsAnn(
        groups, prepare, [] { return platform::MakePrivateFolder("/mnt/parent/state"); }, users);
}

/// An access list's entry for a user or a group, with every right.
struct Access {
    test::Named tag;
    std::uint32_t id;
};

/// A folder made as root for ann, and whether she may take what is below it.
struct ParentCase {
    const char* name;
    std::string groups;
    uid_t owner;
    gid_t group;
    fs::perms mode;
    std::optional<Access> access_list;
    bool accepted;
};

/// Root counts as nobody else, whether she is a member, has the group as her own or is named in an access list; any
/// other user who has the folder's group under any entry of its number, or whom its access list names, does.
TEST(Folders, EveryEntryOfAGroupsNumberCountsAndRootNeverDoes) {
    using enum fs::perms;
    constexpr auto kGroupWrites = owner_all | group_all | others_read | others_exec;
    constexpr auto kPlain = owner_all | group_read | group_exec | others_read | others_exec;
    using Case = ParentCase;
    for (const auto& [name, groups, owner, group, mode, access_list, accepted] : {
             Case{"own-group", "", kAnn, kAnnsGroup, kGroupWrites, std::nullopt, true},
             Case{"own-number-under-another-name", "ann-too:x:4242:nobody\n", kAnn, kAnnsGroup, kGroupWrites,
                  std::nullopt, false},
             Case{"crew-of-root", "crew:x:4243:root,ann\n", kAnn, kCrew, kGroupWrites, std::nullopt, true},
             Case{"crew-of-nobody", "crew:x:4243:ann,nobody\n", kAnn, kCrew, kGroupWrites, std::nullopt, false},
             Case{"roots-group", "", kAnn, 0, kGroupWrites, std::nullopt, true},
             // Any user may be given a number that the list does not name.
             Case{"number-without-an-entry", "", kAnn, 4299, kGroupWrites, std::nullopt, false},
             Case{"root-in-access-list", "", kAnn, kAnnsGroup, kPlain, Access{test::Named::kUser, 0}, true},
             Case{"roots-group-in-access-list", "", kAnn, kAnnsGroup, kPlain, Access{test::Named::kGroup, 0}, true},
             Case{"nobody-in-access-list", "", kAnn, kAnnsGroup, kPlain, Access{test::Named::kUser, 65534}, false},
         }) {
        const std::optional<bool> seen = AcceptedForAnn(groups, [&](const fs::path& parent) {
            fs::permissions(parent, mode);
            return chown(parent.c_str(), owner, group) == 0 &&
                   (!access_list || test::GrantThroughAccessList(parent, access_list->id, access_list->tag));
        });
        if (!seen)
            GTEST_SKIP() << "only root can show a process lists of users and groups of its own";
        EXPECT_EQ(*seen, accepted) << name;
    }
}

/// The names of `count` made-up users, joined by commas: a member list of about ten bytes a member.
std::string Members(int count) {
    std::string members;
    for (int member = 0; member < count; ++member)
        members += (member > 0 ? "," : "") + ("user" + std::to_string(10000 + member));
    return members;
}

/// An entry of the lists is read whatever its length: a group of thousands of members, a user with a long comment.
/// Only one too long to read at the largest buffer counts as another user's, as a list that cannot be read does.
TEST(Folders, AnEntryOfAnyLengthIsRead) {
    using enum fs::perms;
    constexpr auto kGroupWrites = owner_all | group_all | others_read | others_exec;
    const std::string kLongComment(20 << 10, 'c');
    const std::string kRootTimes9000 = [] {
        std::string roots;
        for (int member = 0; member < 9000; ++member)
            roots += "root,";
        return roots;
    }();
    struct Case {
        const char* name;
        std::string groups;
        std::string users;
        gid_t group;
        bool accepted;
    };
    for (const auto& [name, groups, users, group, accepted] : {
             Case{"a group of 9000 others", "big:x:4300:" + Members(9000) + "\n", "", kAnnsGroup, true},
             Case{"crew of 9000 roots and ann", "crew:x:4243:" + kRootTimes9000 + "ann\n", "", kCrew, true},
             Case{"crew of 9000 roots, ann and nobody", "crew:x:4243:" + kRootTimes9000 + "ann,nobody\n", "", kCrew,
                  false},
             Case{"another user with a long comment", "", "zed:x:4300:4300:" + kLongComment + ":/:/bin/false\n",
                  kAnnsGroup, true},
             Case{"another user of ann's group with a long comment", "",
                  "zed:x:4300:4242:" + kLongComment + ":/:/bin/false\n", kAnnsGroup, false},
             Case{"ann with a long comment in a crew of root and ann", "crew:x:4243:root,ann\n",
                  "ann:x:4242:4242:" + kLongComment + ":/:/bin/false\n", kCrew, true},
             Case{"a group too long to read", "huge:x:4300:" + Members(1700 * 1000) + "\n", "", kAnnsGroup, false},
         }) {
        const std::optional<bool> seen = AcceptedForAnn(
            groups,
            [group](const fs::path& parent) {
                fs::permissions(parent, kGroupWrites);
                return chown(parent.c_str(), kAnn, group) == 0;
            },
            users);
        if (!seen)
            GTEST_SKIP() << "only root can show a process lists of users and groups of its own";
        EXPECT_EQ(*seen, accepted) << name;
    }
}

/// An access list is read whatever its length, up to the longest that the system keeps; one that cannot be read may
/// let anybody write, but a folder or a file system without one lets nobody.
TEST(Folders, AnAccessListIsReadWhateverItsLengthAndOneThatCannotBeReadMayLetAnybodyWrite) {
    std::vector<test::Grant> readers;
    for (std::uint32_t id = 100000; id < 100600; ++id)
        readers.push_back({test::Named::kUser, id, 5});
    std::vector<test::Grant> readers_and_a_writer = readers;
    readers_and_a_writer.push_back({test::Named::kUser, 65534});
    for (const auto& [name, grants, accepted] : {std::tuple{"600 readers", readers, true},
                                                 std::tuple{"600 readers and a writer", readers_and_a_writer, false}}) {
        const std::optional<bool> seen = AcceptedForAnn("", [&](const fs::path& parent) {
            return chown(parent.c_str(), kAnn, kAnnsGroup) == 0 &&
                   test::SetAccessList(parent, grants, test::AccessList::kOwn);
        });
        if (!seen)
            GTEST_SKIP() << "only root can show a process lists of users and groups of its own";
        EXPECT_EQ(*seen, accepted) << name;
    }

    using enum fs::perms;
    if (!IsPrivateGroup(getegid()))
        GTEST_SKIP() << "the user's group is not hers alone here";
    for (const auto& [error, accepted] :
         {std::pair{0, true}, {ENODATA, true}, {EOPNOTSUPP, true}, {EIO, false}, {ENOMEM, false}}) {
        const fs::path parent = test::NewFolder("listed");
        const test::Grant user{test::Named::kUser, geteuid()};
        if (!test::SetAccessList(parent, std::span(&user, 1), test::AccessList::kOwn))
            GTEST_SKIP() << "this file system keeps no access lists";
        ASSERT_NE(ModeOf(parent) & group_write, none);
        access_list_error = error;
        const bool made = platform::MakePrivateFolder(parent / "state");
        access_list_error = 0;
        EXPECT_EQ(made, accepted) << std::strerror(error);
    }
}

/// A drive's folders show every right to everybody, as FAT and NTFS without rights of their own do; whether another
/// user can change what is in them is decided by the folder in which the drive is mounted, which /media/<user> keeps to
/// the user alone. The walk goes up from the folder held open, so a folder moved since it was opened is judged where it
/// is now.
TEST(Folders, AFolderThatOthersMayWriteIsTheUsersOwnWhereNoOtherUserCanReachIt) {
    using enum fs::perms;
    constexpr auto kEnterable = owner_all | group_read | group_exec | others_read | others_exec;
    constexpr auto kGroupOnly = owner_all | group_read | group_exec;
    using Case = ParentCase;
    const Access nobody{test::Named::kUser, 65534};
    for (const auto& [name, groups, owner, group, mode, access_for, accepted] : {
             Case{"media-folder-of-ann", "", 0, 0, kGroupOnly, Access{test::Named::kUser, kAnn}, true},
             Case{"media-folder-that-names-nobody", "", 0, 0, kGroupOnly, nobody, false},
             Case{"where-everybody-enters", "", 0, 0, kEnterable, std::nullopt, false},
             Case{"where-everybody-only-searches", "", 0, 0, owner_all | others_exec, std::nullopt, false},
             Case{"anns-own-closed", "", kAnn, kAnnsGroup, owner_all, std::nullopt, true},
             Case{"hers-closed", "", 65534, 65534, owner_all, std::nullopt, false},
             Case{"crew-of-root", "crew:x:4243:root,ann\n", 0, kCrew, kGroupOnly, std::nullopt, true},
             Case{"crew-of-nobody", "crew:x:4243:ann,nobody\n", 0, kCrew, kGroupOnly, std::nullopt, false},
         }) {
        std::optional<platform::HeldFolder> song;
        const std::optional<bool> seen = AskedAsAnn(
            groups,
            [&](const fs::path& parent) {
                fs::create_directories(parent / "drive/Song");
                for (const fs::path& open : {parent / "drive", parent / "drive/Song"}) {
                    fs::permissions(open, all);
                    if (chown(open.c_str(), kAnn, kAnnsGroup) != 0)
                        return false;
                }
                song.emplace(parent / "drive/Song");
                if (chown(parent.c_str(), owner, group) != 0 ||
                    (access_for && !test::GrantThroughAccessList(parent, access_for->id, access_for->tag)))
                    return false;
                fs::permissions(parent, mode); // With a list, the group's rights are its mask.
                return true;
            },
            [&] { return platform::IsUsersOwnFolder(*song); });
        if (!seen)
            GTEST_SKIP() << "only root can show a process lists of users and groups of its own";
        EXPECT_EQ(*seen, accepted) << name;
    }

    for (const bool moved_out : {true, false}) {
        std::optional<platform::HeldFolder> song;
        const std::optional<bool> seen = AskedAsAnn(
            "",
            [&](const fs::path& parent) {
                const fs::path closed = parent / "closed";
                const fs::path open = parent / "open";
                fs::create_directories(closed / "drive/Song");
                fs::create_directory(open);
                fs::permissions(closed, owner_all);
                for (const fs::path& folder : {closed / "drive", closed / "drive/Song"}) {
                    fs::permissions(folder, all);
                    if (chown(folder.c_str(), kAnn, kAnnsGroup) != 0)
                        return false;
                }
                const fs::path from = moved_out ? closed / "drive" : open / "drive";
                const fs::path to = moved_out ? open / "drive" : closed / "drive";
                if (!moved_out)
                    fs::rename(closed / "drive", from);
                song.emplace(from / "Song");
                fs::rename(from, to);
                fs::create_directories(from / "Song"); // Root's, so that a walk by names would see the folder below.
                return true;
            },
            [&] { return platform::IsUsersOwnFolder(*song); });
        if (!seen)
            GTEST_SKIP() << "only root can show a process lists of users and groups of its own";
        EXPECT_EQ(*seen, !moved_out) << (moved_out ? "moved out of the closed folder" : "moved into it");
    }
}

} // namespace
