#pragma once

#include "services/Http.h"

#include <memory>
#include <vector>

namespace services {

/// An HTTP server on the loopback address. Any thread; routes run on the server's threads, several at once.
/// A `path` is a whole path, or a prefix that ends in "*".
class Server {
public:
    using Route = std::function<Reply(const Request&)>;

    /// Listens on the port, or on any free one when that is 0 or taken. Throws std::runtime_error when it cannot.
    explicit Server(int wanted_port = 0);
    ~Server();

    int Port() const;
    std::string Url(const std::string& path = {}) const;

    /// Of several routes that match, the one added last answers. Get serves HEAD too.
    void Get(const std::string& path, Route route);
    void Post(const std::string& path, Route route);

    /// Of several faults that match, the one scripted last applies.
    void Script(const std::string& path, Fault fault);

    /// Also lets stalled requests go on.
    void ClearFaults();

    /// The recent requests, oldest first. A request is listed before it is answered.
    std::vector<Request> Requests(const std::string& path = "*") const;

private:
    class Core;
    std::unique_ptr<Core> core_;
};

} // namespace services
