#include "services/RefusalLog.h"

#include <ostream>
#include <string>

namespace services {

RefusalLog::RefusalLog(std::ostream& out) : out_(out) {}

RefusalLog::~RefusalLog() {
    if (left_out_ > 0)
        out_ << "sonaro-services: refused " + std::to_string(left_out_) +
                    (left_out_ == 1 ? " more connection" : " more connections") + " since the line before\n"
             << std::flush;
}

void RefusalLog::Note(std::optional<uid_t> user, Clock::time_point now) {
    const std::scoped_lock lock(mutex_);
    if (last_line_ && now - *last_line_ < kInterval) {
        ++left_out_;
        return;
    }
    std::string line = "sonaro-services: refused a connection from " +
                       (user ? "user " + std::to_string(*user) : std::string("an unknown user"));
    if (left_out_ > 0)
        line += ", and " + std::to_string(left_out_) + " more since the line before";
    // One write, so that lines of other threads do not mix with it.
    out_ << line + '\n' << std::flush;
    last_line_ = now;
    left_out_ = 0;
}

} // namespace services
