#include "services/Server.h"

#include "services/OwnUserServer.h"
#include "services/Transfer.h"

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace services {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr int kConnectionThreads = 32;
constexpr std::size_t kRememberedRequests = 2000;

bool Matches(std::string_view pattern, std::string_view path) {
    return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

Request Translate(const httplib::Request& wire) {
    Request request{wire.method, wire.path, wire.target, {wire.params.begin(), wire.params.end()}, {}, wire.body};
    for (const auto& [name, value] : wire.headers) {
        std::string lower = name;
        std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
        request.headers[lower] = value;
    }
    return request;
}

} // namespace

class Server::Core {
public:
    explicit Core(int wanted_port) {
        Configure();
        port_ = http_.Bind(kLoopback, wanted_port);
        if (port_ <= 0)
            throw std::runtime_error("Cannot listen on the loopback address.");
        listener_ = std::thread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) // Until then, stop() would go unheard.
            std::this_thread::yield();
    }

    ~Core() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        http_.stop();
        listener_.join();
    }

    int Port() const { return port_; }

    void AddRoute(const char* method, const std::string& path, Route route) {
        const std::lock_guard lock(mutex_);
        routes_.push_front({method, path, std::move(route)});
    }

    void Script(const std::string& path, Fault fault) {
        const std::lock_guard lock(mutex_);
        faults_.emplace_front(path, std::move(fault));
    }

    void ClearFaults() {
        const std::lock_guard lock(mutex_);
        faults_.clear();
        ++script_number_;
        changed_.notify_all();
    }

    std::vector<Request> Requests(const std::string& path) const {
        const std::lock_guard lock(mutex_);
        std::vector<Request> found;
        std::ranges::copy_if(requests_, std::back_inserter(found), [&](auto& one) { return Matches(path, one.path); });
        return found;
    }

private:
    struct RouteEntry {
        std::string method;
        std::string path;
        Route route;
    };

    void Configure() {
        http_.set_tcp_nodelay(true);
        http_.set_socket_options([](socket_t socket) { // The library's default would share a port that is taken.
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        const auto answer = [this](const httplib::Request& wire, httplib::Response& response) {
            const Request request = Translate(wire);
            // The library would apply the range to whatever is sent, error pages included, and would compress what
            // the client accepts, so that a fault's count of bytes sent would not be what the client reads.
            const_cast<httplib::Request&>(wire).ranges.clear();
            const_cast<httplib::Request&>(wire).headers.erase("Accept-Encoding");
            Answer(request, response);
        };
        http_.Get(".*", answer).Post(".*", answer);
    }

    void Answer(const Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex_);
        Remember(request);
        const Fault fault = TakeFault(request);
        const Route route = FindRoute(request);
        const Pause pause = [this, script = script_number_](auto until) { return Wait(script, until); };
        lock.unlock();

        if (fault.stall && !pause(kForever))
            response.status = 503;
        else
            Transfer(request, fault.reply ? *fault.reply : route(request), fault, pause, response);
    }

    void Remember(const Request& request) {
        if (requests_.size() == kRememberedRequests)
            requests_.pop_front();
        requests_.push_back(request);
    }

    Fault TakeFault(const Request& request) {
        for (auto& [path, fault] : faults_) {
            if (fault.times != 0 && Matches(path, request.path) && (!fault.when || fault.when(request))) {
                fault.times -= fault.times > 0 ? 1 : 0;
                return fault;
            }
        }
        return {};
    }

    Route FindRoute(const Request& request) const {
        const std::string method = request.method == "HEAD" ? "GET" : request.method;
        for (const RouteEntry& entry : routes_) {
            if (entry.method == method && Matches(entry.path, request.path))
                return entry.route;
        }
        return [](const Request&) { return Reply::Status(404); };
    }

    bool Wait(int script, std::chrono::steady_clock::time_point until) {
        std::unique_lock lock(mutex_);
        changed_.wait_until(lock, until, [&] { return stopping_ || script != script_number_; });
        return !stopping_;
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<RouteEntry> routes_;
    std::deque<std::pair<std::string, Fault>> faults_;
    std::deque<Request> requests_;
    int script_number_ = 0;
    bool stopping_ = false;

    /// Every local user may connect to the loopback address, and the services hold the user's accounts, keys and
    /// instance proof: they answer their own user alone.
    OwnUserServer http_{kConnectionThreads};
    int port_ = 0;
    std::thread listener_;
};

Server::Server(int wanted_port) : core_(std::make_unique<Core>(wanted_port)) {}

Server::~Server() = default;

int Server::Port() const {
    return core_->Port();
}

std::string Server::Url(const std::string& path) const {
    return std::string("http://") + kLoopback + ':' + std::to_string(Port()) + path;
}

void Server::Get(const std::string& path, Route route) {
    core_->AddRoute("GET", path, std::move(route));
}

void Server::Post(const std::string& path, Route route) {
    core_->AddRoute("POST", path, std::move(route));
}

void Server::Script(const std::string& path, Fault fault) {
    core_->Script(path, std::move(fault));
}

void Server::ClearFaults() {
    core_->ClearFaults();
}

std::vector<Request> Server::Requests(const std::string& path) const {
    return core_->Requests(path);
}

} // namespace services

/// ThreadSanitizer cannot see the guards of the static locals in the prebuilt cpp-httplib, and would report the first
/// two simultaneous requests. Only that library's own calls into the C library are exempt; our routes are not.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libcpp-httplib.so\n";
}
