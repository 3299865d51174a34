/*
 * Connects both ends of the worker pipes inside one process and checks line transfer, closing and
 * error texts. The client side creates the pipes and puts their paths into switches; OpenAsWorker
 * passes those switches to the worker side as if they came from a command line. Each end waits for
 * the other, so tests run one of them on a second thread.
 */
#include "platform/Environment.h"
#include "platform/Pipe.h"
#include "platform/Process.h"
#include "support/Files.h"
#include "tasks/ipc/Bootstrap.h"
#include "tasks/ipc/NamedPipeChannel.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <future>

namespace fs = std::filesystem;
using namespace testing;

namespace zqm::ipc {
namespace {

const KeepWaiting kForEver = [] { return true; };

/// The error text; empty on success.
std::string OpenAsWorker(std::vector<std::string> switches, IpcChannels& channels) {
    // The null entry takes the place of the program name. The other pointers lead into the strings
    // of switches, which is taken by value so that they stay valid and writable during the call.
    std::vector<char*> argv{nullptr};
    for (std::string& text : switches)
        argv.push_back(text.data());
    std::string error;
    const bool opened = OpenWorkerChannels(static_cast<int>(argv.size()), argv.data(), channels, error);
    // Success and an empty error text must go together, or the returned text could not stand for
    // the result.
    EXPECT_EQ(opened, error.empty());
    return error;
}

struct ConnectedChannels : Test {
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(CreateClientBootstrap(client, error)) << error;
        // Has to be under way before FinalizeClientBootstrap, which waits for the worker to
        // connect.
        auto opening = std::async(std::launch::async, OpenAsWorker, client.args, std::ref(worker));
        ASSERT_TRUE(FinalizeClientBootstrap(client, error, kForEver)) << error;
        ASSERT_EQ(opening.get(), "");
    }

    ClientBootstrap client;
    IpcChannels worker;
    std::string line;
};

TEST(WorkerChannels, GiveUpAtOnceOnAParentThatDiedBeforeConnecting) {
    const pid_t parent = fork();
    if (parent == 0) {
        ClientBootstrap client;
        std::string error;
        CreateClientBootstrap(client, error);
        test::WriteFile("switches", client.args.at(0) + ' ' + client.args.at(1));
        // SIGKILL runs no destructors, so the pipes stay on disk, and the child does not return
        // into the test runner.
        raise(SIGKILL);
    }
    // Once this returns, the switches file is complete and the parent is certainly dead.
    waitpid(parent, nullptr, 0);

    std::vector<std::string> switches(2);
    std::ifstream("switches") >> switches[0] >> switches[1];
    IpcChannels channels;
    // The pipes still exist, so the result must be EPIPE and not a missing file.
    EXPECT_THAT(OpenAsWorker(switches, channels), EndsWith(" error=" + std::to_string(EPIPE)));
}

TEST_F(ConnectedChannels, CarryLinesOfAnyLengthBothWays) {
    ASSERT_TRUE(client.command_channel->WriteLine("歌"));
    ASSERT_TRUE(worker.command_channel->ReadLine(line));
    EXPECT_EQ(line, "歌");

    const std::string long_line(1'000'003, 'x');
    // The line is longer than a pipe holds by default, so the write can finish only while the
    // other side reads. On one thread it would block.
    auto writing = std::async(std::launch::async, [&] { return worker.event_channel->WriteLine(long_line); });
    ASSERT_TRUE(client.event_channel->ReadLine(line));
    // Comparing inside EXPECT_TRUE keeps a failure from printing a million characters.
    EXPECT_TRUE(line == long_line);
    EXPECT_TRUE(writing.get());
}

TEST_F(ConnectedChannels, LeaveNothingOnDisk) {
    // Both ends are still connected at this point, so the names must go as soon as the connection
    // stands.
    EXPECT_THAT(test::NamesIn(platform::EnvironmentValue("XDG_RUNTIME_DIR")), IsEmpty());
}

TEST_F(ConnectedChannels, FailQuietlyOnceThePeerHasGone) {
    // Destroys the worker's two channels, which closes its ends.
    worker = {};
    EXPECT_FALSE(client.command_channel->WriteLine("stop"));
    EXPECT_FALSE(client.event_channel->ReadLine(line));

    std::string error;
    client.command_channel->Close();
    EXPECT_FALSE(client.command_channel->EnsureConnected(error, kForEver));
    EXPECT_EQ(error, "Named pipe handle is invalid.");
}

TEST(LineChannel, DropsCarriageReturnsAndDeliversAnUnterminatedLastLine) {
    platform::PipeFolder folder;
    std::error_code error;
    const fs::path pipe = folder.CreatePipe("pipe", error);
    NamedPipeChannel channel(pipe, platform::PipeEnd::Direction::read);
    // The callback refuses to wait, so one attempt without a writer ends in not_connected. The
    // read end has to stay open afterwards, since opening the pipe for writing below blocks until
    // there is a reader.
    EXPECT_EQ(channel.Connect([] { return false; }), std::errc::not_connected);
    std::ofstream(pipe) << "abc\r\na\rb\n\nxyz";
    ASSERT_FALSE(channel.Connect([] { return false; }));

    std::vector<std::string> lines;
    for (std::string line; channel.ReadLine(line);)
        lines.push_back(line);
    // Carriage returns vanish inside a line too, so "a\rb" becomes "ab". The empty line is kept,
    // and "xyz" is delivered although the writer closed without a newline.
    EXPECT_THAT(lines, ElementsAre("abc", "ab", "", "xyz"));
}

TEST(Bootstrap, MakesNumberedPipesInAFolderOfTheUserAlone) {
    ClientBootstrap bootstrap;
    std::string error;
    ASSERT_TRUE(CreateClientBootstrap(bootstrap, error));
    const std::string process = std::to_string(platform::CurrentProcessId());
    ASSERT_THAT(bootstrap.args, ElementsAre(MatchesRegex("--ipc_cmd_name=/.*/zqm_worker_cmd_" + process + "_[0-9]+"),
                                            MatchesRegex("--ipc_evt_name=/.*/zqm_worker_evt_" + process + "_[0-9]+")));
    // The path starts at the first slash of the switch, after the equals sign.
    const fs::path folder = fs::path(bootstrap.args[0].substr(bootstrap.args[0].find('/'))).parent_path();
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);

    EXPECT_FALSE(FinalizeClientBootstrap(bootstrap, error, [] { return false; }));
    EXPECT_THAT(error, StartsWith("ConnectNamedPipe failed. error="));
    CloseBootstrapChannels(bootstrap);
    EXPECT_FALSE(fs::exists(folder));
}

TEST(Bootstrap, AWorkerSaysWhyItCannotOpenItsPipes) {
    IpcChannels channels;
    EXPECT_EQ(OpenAsWorker({"--ipc_cmd_name=a"}, channels), "Missing IPC pipe arguments.");
    EXPECT_EQ(OpenAsWorker({"--ipc_cmd_name=", "--ipc_evt_name=b"}, channels),
              "CreateFile command pipe failed. error=2");

    ClientBootstrap client;
    std::string error;
    ASSERT_TRUE(CreateClientBootstrap(client, error));
    // The worker opens the command pipe first, so the client end has to be waiting for it before
    // the event pipe can fail.
    auto connecting =
        std::async(std::launch::async, [&] { return client.command_channel->EnsureConnected(error, kForEver); });
    // The event switch is given twice and the first one counts, so the valid path behind it is not
    // used.
    EXPECT_EQ(OpenAsWorker({client.args[0], "--ipc_evt_name=nowhere", client.args[1]}, channels),
              "CreateFile event pipe failed. error=2");
    EXPECT_TRUE(connecting.get());
    // A failed opening must also close the command pipe that did open, or this write would
    // succeed.
    EXPECT_FALSE(client.command_channel->WriteLine("anybody there?"));
}

} // namespace
} // namespace zqm::ipc
