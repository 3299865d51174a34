#include "services/StateFolder.h"

#include "platform/Crypto.h"
#include "platform/Deployment.h"
#include "platform/Folders.h"
#include "services/Keys.h"

#include <httplib.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace fs = std::filesystem;

namespace services {
namespace {

using namespace std::chrono_literals;

constexpr char kProofPath[] = "/local/instance-proof";
constexpr char kProofContext[] = "sonaro-services instance proof ";
constexpr std::size_t kChallengeBytes = 32;
constexpr auto kProofTimeout = 2s;

constexpr char kInstanceKey[] = "instance";

/// The one address that every service of the deployment has, or empty.
std::string SingleAddress(const platform::Deployment& deployment) {
    const std::array addresses{deployment.api_server, deployment.script_server, deployment.installer_server,
                               deployment.analytics_server, deployment.geolocation_server};
    for (const std::string& address : addresses) {
        if (address != deployment.account_server)
            return {};
    }
    return deployment.account_server;
}

} // namespace

std::string WhyNotWritten(const fs::path& file, int error) {
    if (error == ENOSPC)
        return "The disk that holds " + file.parent_path().string() + " is full.";
    return file.string() + " cannot be written: " + std::strerror(error);
}

StateLock::StateLock(const fs::path& state_folder) {
    const fs::path file = state_folder / "lock";
    // Whoever opened the file while she could, holds it still: her lock would keep the services from starting.
    const bool may_be_open = platform::MayBeOpenToOthers(file);
    if (!platform::MakePrivateFolder(state_folder))
        throw std::runtime_error("Cannot make the folder " + state_folder.string() + ", or another user owns it.");
    if (may_be_open && !platform::ReplaceLockFile(file))
        throw std::runtime_error(WhyNotWritten(file, errno));
    lock_.emplace(file, std::to_string(getpid()) + '\n');
    if (lock_->state() == platform::LockFile::State::Failed)
        throw std::runtime_error(WhyNotWritten(file, lock_->error()));
}

void AddInstanceProofRoute(Server& server, const fs::path& state_folder) {
    server.Post(kProofPath, [key = KeptKey(state_folder, kInstanceKey)](const Request& request) {
        const auto challenge = platform::FromBase64(request.body);
        if (!challenge || challenge->size() != kChallengeBytes)
            return Reply::Status(400);
        return Reply{.body = platform::ToBase64(platform::Sign(key, kProofContext + *challenge)),
                     .content_type = "text/plain"};
    });
}

OwnServicesCheck CheckOwnServices(const fs::path& state_folder) {
    const fs::path file = state_folder / "deployment.json";
    const std::string address = SingleAddress(platform::ReadDeployment(file));
    if (address.empty())
        return {file.string() + " names no single server."};
    const std::optional<std::string> key = ReadKeptKey(state_folder, kInstanceKey);
    if (!key)
        return {"The folder's key " + (state_folder / "keys" / kInstanceKey).string() + " cannot be read."};

    httplib::Client client(address);
    client.set_connection_timeout(kProofTimeout);
    client.set_read_timeout(kProofTimeout);
    client.set_write_timeout(kProofTimeout);
    const std::string challenge = platform::RandomBytes(kChallengeBytes);
    const auto asked = std::chrono::steady_clock::now();
    const auto reply = client.Post(kProofPath, platform::ToBase64(challenge), "text/plain");
    if (!reply && std::chrono::steady_clock::now() - asked >= kProofTimeout)
        return {"What listens at " + address + " did not answer within " + std::to_string(kProofTimeout.count()) +
                    " s.",
                true};
    const auto signature = reply && reply->status == 200 ? platform::FromBase64(reply->body) : std::nullopt;
    const std::string public_key = platform::PublicKeyOf(*key);
    if (!signature || !platform::VerifySignature(public_key, kProofContext + challenge, *signature))
        return {"What listens at " + address + " does not prove to be the services of this folder."};
    return {};
}

} // namespace services
