#include "services/StateFolder.h"

#include "platform/Crypto.h"
#include "platform/Deployment.h"
#include "platform/Folders.h"
#include "services/Keys.h"

#include <fcntl.h>
#include <httplib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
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

int OpenPrivateLockFile(const fs::path& state_folder) {
    if (!platform::MakePrivateFolder(state_folder))
        throw std::runtime_error("Cannot make the folder " + state_folder.string() + ", or another user owns it.");
    const fs::path file = state_folder / "lock";
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0 || fchmod(descriptor, S_IRUSR | S_IWUSR) != 0) // An older file may be open to others.
        throw std::runtime_error("Cannot open " + file.string());
    return descriptor;
}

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

StateLock::StateLock(const fs::path& state_folder)
    : descriptor_(OpenPrivateLockFile(state_folder)), held_(flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
    if (!held_ && errno != EWOULDBLOCK) {
        close(descriptor_);
        throw std::runtime_error("Cannot lock " + (state_folder / "lock").string());
    }
}

StateLock::~StateLock() {
    close(descriptor_);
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

std::string WhyNotOwnServices(const fs::path& state_folder) {
    const fs::path file = state_folder / "deployment.json";
    const std::string address = SingleAddress(platform::ReadDeployment(file));
    if (address.empty())
        return file.string() + " names no single server.";
    const std::optional<std::string> key = ReadKeptKey(state_folder, kInstanceKey);
    if (!key)
        return "The folder's key " + (state_folder / "keys" / kInstanceKey).string() + " cannot be read.";

    httplib::Client client(address);
    client.set_connection_timeout(kProofTimeout);
    client.set_read_timeout(kProofTimeout);
    client.set_write_timeout(kProofTimeout);
    const std::string challenge = platform::RandomBytes(kChallengeBytes);
    const auto reply = client.Post(kProofPath, platform::ToBase64(challenge), "text/plain");
    const auto signature = reply && reply->status == 200 ? platform::FromBase64(reply->body) : std::nullopt;
    const std::string public_key = platform::PublicKeyOf(*key);
    if (!signature || !platform::VerifySignature(public_key, kProofContext + challenge, *signature))
        return "What listens at " + address + " does not prove to be the services of this folder.";
    return {};
}

} // namespace services
