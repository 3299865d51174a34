#pragma once

#include "services/LocalServices.h"

#include <atomic>
#include <memory>

namespace test {

/// The local services, in this process, with the test's deployment file pointing at them.
class TestServices : public services::LocalServices {
public:
    TestServices() : LocalServices(platform::DeploymentFile().parent_path()) {}
};

/// A reply whose body goes on without end, and what the server sent of it.
class EndlessBody {
public:
    /// For `times` requests (negative: all), a body that begins with `start`, whose last byte then follows again and
    /// again.
    services::Fault fault(int times = -1,
                          services::Reply start = services::Reply::Json(R"({"code":200,"data":{"token":"A)")) const {
        return {.times = times, .reply = std::move(start), .endless = true, .most_sent_bytes = m_mostSentBytes};
    }

    /// The client read past its limit, by default that of what it holds, and broke off each reply well before it could
    /// take much more.
    bool wasCutOff(std::uint64_t clientLimitBytes = 1 << 20) const {
        return *m_mostSentBytes > clientLimitBytes && *m_mostSentBytes < clientLimitBytes + kBufferedBytes;
    }

private:
    /// The client's buffers and both ends' socket buffers, with room to spare: up to some 16 MiB are seen.
    static constexpr std::uint64_t kBufferedBytes = 64 << 20;

    std::shared_ptr<std::atomic<std::uint64_t>> m_mostSentBytes = std::make_shared<std::atomic<std::uint64_t>>(0);
};

} // namespace test
