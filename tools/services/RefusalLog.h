#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <mutex>
#include <optional>

namespace services {

/// The lines that tell of refused connections, at most one in each kInterval however fast they come: a refusal that
/// comes sooner after the last line is counted, and the next line says how many were left out. Another user may
/// connect thousands of times a second; what she makes the user's log hold is bounded by the time, not by her.
class RefusalLog {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kInterval{1};

    explicit RefusalLog(std::ostream& out);
    /// Tells how many refusals the last line left out, where there were any.
    ~RefusalLog();
    RefusalLog(const RefusalLog&) = delete;
    RefusalLog& operator=(const RefusalLog&) = delete;

    /// A connection of the user, or of one whom the kernel could not name, was refused at the time.
    void Note(std::optional<uid_t> user, Clock::time_point now = Clock::now());

private:
    std::mutex mutex_;
    std::ostream& out_;
    std::optional<Clock::time_point> last_line_;
    std::uint64_t left_out_ = 0;
};

} // namespace services
