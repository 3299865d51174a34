#include "platform/Environment.h"
#include "services/LocalServices.h"
#include "services/StateFolder.h"

#include <csignal>
#include <iostream>
#include <span>

namespace {

/// The services of the state folder are running already, and have proved to be its own.
constexpr int kAlreadyRunning = 75;
/// What listens where the state folder's services would be took the challenge and did not answer it in time.
constexpr int kNoAnswer = 69;

struct Options {
    std::filesystem::path state_folder;
    int port = 0;
    bool endless_bodies = false;
    std::optional<services::Fault> fault; ///< For every reply.
};

/// What `--fault` may name, so that a client's bounds can be tried against each framing of a reply.
std::optional<services::Fault> NamedFault(std::string_view name) {
    using services::BadFraming;
    using services::Bomb;
    if (name == "endless-body")
        return services::Fault{.endless = true};
    if (name == "gzip-bomb" || name == "deflate-bomb" || name == "br-bomb" || name == "zstd-bomb")
        return services::Fault{.bomb = Bomb{.encoding = std::string(name.substr(0, name.find('-')))}};
    if (name == "gzip-body")
        return services::Fault{.bomb = Bomb{.inflated_bytes = 0}};
    if (name == "endless-header")
        return services::Fault{.bad_framing = BadFraming::endless_header_line};
    if (name == "header-lines")
        return services::Fault{.bad_framing = BadFraming::million_header_lines};
    if (name == "endless-chunk-size")
        return services::Fault{.bad_framing = BadFraming::endless_chunk_size};
    return std::nullopt;
}

std::optional<Options> ParseOptions(std::span<char*> arguments) {
    Options options;
    while (!arguments.empty()) {
        const std::string_view name = arguments[0];
        if (name == "--endless-bodies") {
            options.endless_bodies = true;
            arguments = arguments.subspan(1);
            continue;
        }
        if (arguments.size() < 2)
            return std::nullopt;
        const auto number = platform::ParseUnsigned(arguments[1]);
        if (name == "--state")
            options.state_folder = arguments[1];
        else if (name == "--fault" && NamedFault(arguments[1]))
            options.fault = NamedFault(arguments[1]);
        else if (name == "--port" && number && *number <= 0xFFFF)
            options.port = static_cast<int>(*number);
        else
            return std::nullopt;
        arguments = arguments.subspan(2);
    }
    if (options.state_folder.empty())
        return std::nullopt;
    return options;
}

void ServeUntilAskedToEnd(const Options& options) {
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&ending, signal);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr); // Before the server starts its threads, which inherit the mask.

    services::LocalServices services(options.state_folder, options.port);
    if (options.endless_bodies) // Every reply, so that a client's limits can be tried.
        services.server().Script("*", {.endless = true});
    if (options.fault)
        services.server().Script("*", *options.fault);
    std::cout << "Listening on " << services.server().Url() << '\n' << std::flush;
    int received = 0;
    sigwait(&ending, &received);
}

int AnswerForRunningServices(const std::filesystem::path& state_folder) {
    const services::OwnServicesCheck check = services::CheckOwnServices(state_folder);
    if (check.why_not.empty())
        return kAlreadyRunning;
    std::cerr << "sonaro-services: Another process holds " << (state_folder / "lock").string() << ". " << check.why_not
              << '\n';
    return check.silent ? kNoAnswer : 1;
}

} // namespace

int main(int argc, char** argv) try {
    const auto options = ParseOptions(std::span(argv, argc).subspan(1));
    if (!options) {
        std::cerr << "Usage: sonaro-services --state DIR [--port N] [--endless-bodies]\n"
                     "       [--fault endless-body|gzip-bomb|deflate-bomb|br-bomb|zstd-bomb|gzip-body|\n"
                     "               endless-header|header-lines|endless-chunk-size]\n"
                     "Exits with "
                  << kAlreadyRunning << " when the services of DIR are running already.\n";
        return 2;
    }
    const services::StateLock lock(options->state_folder);
    if (!lock.Held())
        return AnswerForRunningServices(options->state_folder);
    ServeUntilAskedToEnd(*options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "sonaro-services: " << error.what() << '\n';
    return 1;
}
