#pragma once

#include "services/LocalServices.h"

#include <atomic>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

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

    std::uint64_t mostSentBytes() const { return *m_mostSentBytes; }

    /// What the client's buffers and both ends' socket buffers take in before the client sees its limit passed, with
    /// room to spare: some 3 MiB are seen. A client that held 8 MiB more than its limit fails the check.
    static constexpr std::uint64_t kBufferedBytes = std::uint64_t{8} << 20;

private:
    std::shared_ptr<std::atomic<std::uint64_t>> m_mostSentBytes = std::make_shared<std::atomic<std::uint64_t>>(0);
};

/// How far the resident memory of this process rose above its level at construction. One at a time.
class MemoryPeak {
public:
    MemoryPeak();
    std::uint64_t risenBytes() const;

private:
    std::uint64_t m_startBytes;
};

/// A reply that a client must bound before it holds it, and what the server sent of it.
class HostileReply {
public:
    enum class Kind { EndlessChunks, Bomb, EndlessHeaderLine, HeaderLines, EndlessChunkSize };

    /// Every framing but the plain one: a chunked body without end, a gzip and a deflate bomb that inflate to 128 MiB,
    /// a header line without end, a million header lines and a chunk size without end. Each body begins with `start`.
    static std::vector<HostileReply> all(const services::Reply& start, int times = -1);

    std::string name() const;
    services::Fault fault() const;
    /// Fails as a reply too large; the others as a broken one.
    bool isTooLarge() const { return m_kind != Kind::EndlessChunkSize; }
    bool isCompressed() const { return m_kind == Kind::Bomb; }

    /// Empty when the client held far less than the reply would have made it hold and, where the server sends on
    /// without end, broke off soon after its limit of a body (by default that of what it holds) or of a framing.
    /// Otherwise what it did instead.
    std::string whyNotRefused(const MemoryPeak& memory, std::uint64_t clientLimitBytes = 1 << 20) const;

    /// The most that a client may hold of a hostile reply, a few times its limit of a held body.
    static constexpr std::uint64_t kMostHeldBytes = std::uint64_t{48} << 20;

private:
    HostileReply(Kind kind, const services::Reply& start, int times);

    Kind m_kind;
    EndlessBody m_sent;
    services::Fault m_fault;
};

/// The peak of the resident set of a process (by default this one) since it was last reset, in bytes.
inline std::uint64_t PeakResidentBytes(const std::string& process = "self") {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        std::istringstream fields(line);
        std::string name;
        std::uint64_t kib = 0;
        if (fields >> name >> kib && name == "VmHWM:")
            return kib << 10;
    }
    return 0;
}

namespace detail {

/// Sets the peak of the resident set back to what is resident now.
inline void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// A bound on headers or chunk sizes, with the socket buffers that fill before the client sees it passed: up to
/// 1.5 MiB are seen. A million header lines are 11 MB.
inline constexpr std::uint64_t kFramingBytes = std::uint64_t{4} << 20;

} // namespace detail

inline MemoryPeak::MemoryPeak() {
    detail::ResetPeak();
    m_startBytes = PeakResidentBytes();
}

inline std::uint64_t MemoryPeak::risenBytes() const {
    const std::uint64_t peak = PeakResidentBytes();
    return peak > m_startBytes ? peak - m_startBytes : 0;
}

inline std::vector<HostileReply> HostileReply::all(const services::Reply& start, int times) {
    std::vector<HostileReply> replies;
    for (const Kind kind : {Kind::EndlessChunks, Kind::Bomb, Kind::Bomb, Kind::EndlessHeaderLine, Kind::HeaderLines,
                            Kind::EndlessChunkSize})
        replies.push_back(HostileReply(kind, start, times));
    replies[2].m_fault.bomb->encoding = "deflate";
    return replies;
}

inline HostileReply::HostileReply(Kind kind, const services::Reply& start, int times)
    : m_kind(kind), m_fault(m_sent.fault(times, start)) {
    m_fault.endless = kind == Kind::EndlessChunks;
    if (kind == Kind::Bomb)
        m_fault.bomb = services::Bomb{.inflated_bytes = std::uint64_t{128} << 20};
    if (kind == Kind::EndlessHeaderLine)
        m_fault.bad_framing = services::BadFraming::endless_header_line;
    if (kind == Kind::HeaderLines)
        m_fault.bad_framing = services::BadFraming::million_header_lines;
    if (kind == Kind::EndlessChunkSize)
        m_fault.bad_framing = services::BadFraming::endless_chunk_size;
}

inline std::string HostileReply::name() const {
    switch (m_kind) {
    case Kind::EndlessChunks:
        return "endless chunks";
    case Kind::Bomb:
        return m_fault.bomb->encoding + " bomb";
    case Kind::EndlessHeaderLine:
        return "endless header line";
    case Kind::HeaderLines:
        return "a million header lines";
    case Kind::EndlessChunkSize:
        return "endless chunk size";
    }
    return {};
}

inline services::Fault HostileReply::fault() const {
    return m_fault;
}

inline std::string HostileReply::whyNotRefused(const MemoryPeak& memory, std::uint64_t clientLimitBytes) const {
    const std::uint64_t risen = memory.risenBytes();
    const std::uint64_t sent = m_sent.mostSentBytes();
    const bool isFraming = m_kind != Kind::EndlessChunks && m_kind != Kind::Bomb;
    std::string why;
    if (risen >= kMostHeldBytes)
        why += "the client's memory rose by " + std::to_string(risen >> 20) + " MiB; ";
    // All of a bomb may lie in the socket buffers: what counts there is what the client inflates.
    if (m_kind == Kind::EndlessChunks && !m_sent.wasCutOff(clientLimitBytes))
        why += "the server sent " + std::to_string(sent) + " bytes of the body; ";
    if (isFraming && sent >= detail::kFramingBytes)
        why += "the server sent " + std::to_string(sent) + " bytes of the framing; ";
    return why;
}

} // namespace test
