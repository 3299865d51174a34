#pragma once

#include "tasks/ipc/LineChannel.h"

#include <memory>
#include <string>
#include <vector>

/// How Sonaro and a worker come by their two channels: commands go to the worker, events come back.
namespace zqm::ipc {

/// Sonaro's side of one worker start.
struct ClientBootstrap {
    /// Switches for the worker's command line.
    std::vector<std::string> args;
    std::unique_ptr<LineChannel> command_channel;
    std::unique_ptr<LineChannel> event_channel;
};

/// Makes a fresh pair of pipes and the switches that name them. A failure leaves the bootstrap empty.
bool CreateClientBootstrap(ClientBootstrap& bootstrap, std::string& error);

/// Waits until the worker has opened the command pipe, then the event pipe.
bool FinalizeClientBootstrap(ClientBootstrap& bootstrap, std::string& error, const KeepWaiting& keep_waiting);

void CloseBootstrapChannels(ClientBootstrap& bootstrap);

/// The worker's side.
struct IpcChannels {
    std::unique_ptr<LineChannel> command_channel;
    std::unique_ptr<LineChannel> event_channel;
};

/// Connects to the pipes that the command line names, the command pipe first. A failure leaves no channel.
bool OpenWorkerChannels(int argc, char** argv, IpcChannels& channels, std::string& error);

} // namespace zqm::ipc
