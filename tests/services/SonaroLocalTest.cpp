#include "platform/Environment.h"
#include "platform/Folders.h"
#include "services/Keys.h"
#include "services/LocalServices.h"
#include "services/StateFolder.h"
#include "services/UpdateRoutes.h"
#include "support/Files.h"
#include "support/PrivateHome.h"
#include "support/SmallDisk.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <optional>

namespace {

namespace fs = std::filesystem;
using enum fs::perms;
using testing::HasSubstr;

constexpr auto kOpen = owner_all | group_read | group_exec | others_read | others_exec;

/// Runs a copy of the script beside the real services and a stand-in for Sonaro, which keeps the deployment it is
/// given.
class SonaroLocal : public testing::Test {
protected:
    SonaroLocal() {
        fs::copy_file(platform::ExecutableFolder() / "sonaro-local", bin / "sonaro-local");
        fs::create_symlink(platform::ExecutableFolder() / "sonaro-services", bin / "sonaro-services");
        test::WriteFile(bin / "Sonaro", "#!/bin/sh\ncp \"$SONARO_DEPLOYMENT\" \"$(dirname \"$0\")/given.json\"\n");
        fs::permissions(bin / "Sonaro", owner_all);
        fs::permissions(state_home, kOpen);
    }

    /// As an earlier version left it, with the deployment of services that have ended.
    void LeaveOpenStateFolder(const std::string& remembered_url) {
        fs::create_directories(state);
        fs::permissions(state, kOpen);
        fs::permissions(test::WriteFile(state / "lock", ""), owner_read | owner_write | group_read | others_read);
        test::WriteFile(state / "port", remembered_url.substr(remembered_url.rfind(':') + 1));
        test::WriteFile(state / "deployment.json", ToJson(platform::Deployment{
                                                       .account_server = remembered_url,
                                                       .api_server = remembered_url,
                                                       .script_server = remembered_url,
                                                       .installer_server = remembered_url,
                                                       .analytics_server = remembered_url,
                                                       .geolocation_server = remembered_url,
                                                       .login_key = "the user's login key",
                                                   }));
    }

    int RunScript() const {
        const std::string command = "'" + (bin / "sonaro-local").string() + "' >'" + (bin / "out").string() + "' 2>'" +
                                    (bin / "err").string() + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// Empty when Sonaro was not started.
    std::string GivenDeployment() const { return test::ReadFile(bin / "given.json"); }
    std::string Errors() const { return test::ReadFile(bin / "err"); }

    const fs::path bin = test::NewFolder("bin");
    const fs::path state_home = std::getenv("XDG_STATE_HOME");
    const fs::path state = state_home / "sonaro-services";
};

/// Holds a lock on the file as anyone who can open it can, whatever the script and the services do.
class HeldLock {
public:
    explicit HeldLock(const fs::path& file) : descriptor_(open(file.c_str(), O_RDONLY)) {
        EXPECT_EQ(flock(descriptor_, LOCK_SH), 0);
    }
    ~HeldLock() { close(descriptor_); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

private:
    int descriptor_;
};

ino_t InodeOf(const fs::path& file) {
    struct stat status {};
    EXPECT_EQ(stat(file.c_str(), &status), 0) << file;
    return status.st_ino;
}

std::string NobodysUrl() {
    return services::Server().Url();
}

TEST_F(SonaroLocal, StartsItsOwnServicesInAPrivateFolderAndEndsThemWithSonaro) {
    services::Server foreign;
    foreign.Post("*", [](const services::Request&) { return services::Reply::Json("{}"); });
    LeaveOpenStateFolder(foreign.Url());

    ASSERT_EQ(RunScript(), 0) << Errors();
    const platform::Deployment given = platform::ReadDeployment(bin / "given.json");
    EXPECT_EQ(ToJson(given), test::ReadFile(state / "deployment.json"));
    EXPECT_NE(given.account_server, foreign.Url()); // It listens elsewhere when its port is taken.
    EXPECT_TRUE(foreign.Requests().empty());
    EXPECT_FALSE(httplib::Client(given.account_server).Get("/json"));

    EXPECT_EQ(fs::status(state).permissions(), owner_all);
    EXPECT_EQ(fs::status(state / "lock").permissions(), owner_read | owner_write);
    EXPECT_EQ(fs::status(state_home).permissions(), kOpen);
}

TEST_F(SonaroLocal, StartsSonaroWithServicesOfAnEarlierRunThatProveToBeItsOwn) {
    const services::StateLock lock(state);
    ASSERT_TRUE(lock.Held());
    services::LocalServices running(state);

    ASSERT_EQ(RunScript(), 0) << Errors();
    EXPECT_EQ(platform::ReadDeployment(bin / "given.json").login_key, running.site().deployment.login_key);
    EXPECT_FALSE(running.server().Requests("/local/instance-proof").empty());
}

/// Two first starts at once: a key that the checking one made would differ from the one the running services hold.
TEST_F(SonaroLocal, TheProofOnlyReadsTheFoldersKey) {
    services::LocalServices running(state);
    const fs::path key = state / "keys/instance";
    const std::string kept = test::ReadFile(key);
    ASSERT_EQ(services::CheckOwnServices(state).why_not, "");

    fs::remove(key);
    EXPECT_THAT(services::CheckOwnServices(state).why_not, HasSubstr("cannot be read"));
    EXPECT_FALSE(fs::exists(key));
    test::WriteFile(key, "short");
    EXPECT_THAT(services::CheckOwnServices(state).why_not, HasSubstr("cannot be read"));
    EXPECT_EQ(test::ReadFile(key), "short");

    test::WriteFile(key, kept);
    EXPECT_EQ(services::CheckOwnServices(state).why_not, "");
}

/// Whoever held the lock and listened on the remembered port would receive the login and its key.
TEST_F(SonaroLocal, RefusesALockedFolderWhoseServicesCannotProveToBeItsOwn) {
    services::Server foreign;
    foreign.Post("*", [](const services::Request&) { return services::Reply::Json("{}"); });
    for (const std::string& remembered : {foreign.Url(), NobodysUrl()}) {
        LeaveOpenStateFolder(remembered);
        fs::permissions(state, owner_all);
        fs::permissions(state / "lock", owner_read | owner_write);
        const HeldLock held(state / "lock");

        EXPECT_EQ(RunScript(), 1) << remembered;
        EXPECT_EQ(GivenDeployment(), "") << remembered;
        EXPECT_THAT(Errors(), HasSubstr("Sonaro is not started")) << remembered;
    }
}

/// Services that are stopped or overwhelmed prove nothing, but they are not said to be another's.
TEST_F(SonaroLocal, SaysThatTheRunningServicesDidNotAnswerInTime) {
    services::Server silent;
    silent.Script("*", {.stall = true});
    LeaveOpenStateFolder(silent.Url());
    fs::permissions(state, owner_all);
    fs::permissions(state / "lock", owner_read | owner_write);
    services::KeptKey(state, "instance");
    const HeldLock held(state / "lock");

    EXPECT_EQ(RunScript(), 1);
    EXPECT_EQ(GivenDeployment(), "");
    EXPECT_THAT(Errors(), HasSubstr("did not answer within 2 s."));
    EXPECT_THAT(Errors(), HasSubstr("the local services that are running did not answer in time"));
    EXPECT_THAT(Errors(), testing::Not(HasSubstr("of this user's own")));
}

/// Another user opened the lock while an earlier version left it open to her, and holds her lock on it still.
TEST_F(SonaroLocal, StartsItsOwnServicesOnANewLockWhereTheOldOneWasOpenToOthers) {
    services::Server foreign;
    foreign.Post("*", [](const services::Request&) { return services::Reply::Json("{}"); });
    LeaveOpenStateFolder(foreign.Url());
    const ino_t old_lock = InodeOf(state / "lock");
    const HeldLock hers(state / "lock");

    ASSERT_EQ(RunScript(), 0) << Errors();
    EXPECT_NE(platform::ReadDeployment(bin / "given.json").account_server, foreign.Url());
    EXPECT_TRUE(foreign.Requests().empty());
    EXPECT_EQ(fs::status(state / "lock").permissions(), owner_read | owner_write);
    EXPECT_NE(InodeOf(state / "lock"), old_lock); // Hers stays open, so its number is not given to another file.
}

TEST(Services, SendEndlessBodiesWhenAsked) {
    const fs::path state = test::NewFolder("state");
    const std::string program = (platform::ExecutableFolder() / "sonaro-services").string();
    const std::unique_ptr<FILE, int (*)(FILE*)> output(
        popen(("exec '" + program + "' --endless-bodies --state '" + state.string() + "' </dev/null").c_str(), "r"),
        pclose);
    ASSERT_NE(output, nullptr);
    std::array<char, 256> line{};
    ASSERT_NE(fgets(line.data(), line.size(), output.get()), nullptr);
    const std::string lock = test::ReadFile(state / "lock");
    const auto pid = static_cast<pid_t>(platform::ParseUnsigned(lock.substr(0, lock.find('\n'))).value_or(0));
    ASSERT_GT(pid, 0);
    struct EndsWithTheTest {
        pid_t pid;
        ~EndsWithTheTest() { kill(pid, SIGTERM); }
    } const services{pid};

    const std::string url(line.data() + std::string_view("Listening on ").size());
    httplib::Client client(url.substr(0, url.find('\n')));
    std::size_t received = 0;
    client.Get(services::kUpdateDescriptionPath, [&](const char* /*data*/, std::size_t length) {
        received += length;
        return received < (4u << 20);
    });
    EXPECT_GE(received, 4u << 20);
}

/// "Already running" would be the wrong answer: the services say why they cannot start.
TEST(Services, SayWhyTheirFolderCannotBeWrittenAndEndWithAFailure) {
    SMALL_DISK_OR_SKIP(disk);
    fs::create_directories(disk.root() / "read-only/state");
    fs::permissions(disk.root() / "read-only/state", owner_all);
    disk.fill();
    const auto run = [](const fs::path& state) {
        const fs::path errors = test::NewFolder() / "err";
        const std::string command = "'" + (platform::ExecutableFolder() / "sonaro-services").string() + "' --state '" +
                                    state.string() + "' 2>'" + errors.string() + "' </dev/null";
        const int status = std::system(command.c_str());
        return std::pair{WIFEXITED(status) ? WEXITSTATUS(status) : -1, test::ReadFile(errors)};
    };
    const auto [full_status, full_says] = run(disk.root() / "state");
    EXPECT_EQ(full_status, 1);
    EXPECT_EQ(full_says, "sonaro-services: The disk that holds " + (disk.root() / "state").string() + " is full.\n");

    fs::remove(disk.root() / "filling");
    ASSERT_TRUE(disk.makeReadOnly());
    const auto [read_only_status, read_only_says] = run(disk.root() / "read-only/state");
    EXPECT_EQ(read_only_status, 1);
    EXPECT_EQ(read_only_says, "sonaro-services: " + (disk.root() / "read-only/state/lock").string() +
                                  " cannot be written: Read-only file system\n");
}

/// She could rename the state folder while the services run and put one of hers in its place.
TEST_F(SonaroLocal, RefusesAStateFolderInAFolderThatAnotherUserControls) {
    constexpr uid_t kNobody = 65534;
    const fs::path hers = test::NewFolder("hers");
    ASSERT_EQ(chown(hers.c_str(), kNobody, kNobody), 0);
    fs::permissions(hers, owner_all | group_all | others_all);
    const test::ScopedEnvironment stateHome("XDG_STATE_HOME", hers.string());

    EXPECT_EQ(RunScript(), 1);
    EXPECT_THAT(Errors(), HasSubstr("or another user owns it"));
    EXPECT_EQ(GivenDeployment(), "");
    EXPECT_FALSE(fs::exists(hers / "sonaro-services"));
}

} // namespace
