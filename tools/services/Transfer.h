#pragma once

#include "services/Http.h"

#include <chrono>

namespace httplib {
struct Response;
}

namespace services {

/// Waits until the time, or less when the faults are cleared; false when the server is stopping.
using Pause = std::function<bool(std::chrono::steady_clock::time_point until)>;

inline constexpr auto kForever = std::chrono::steady_clock::time_point::max();

/// Sets `response` up to send the reply, or the range of it that was asked for, as badly as `fault` says.
void Transfer(const Request& request, Reply reply, const Fault& fault, const Pause& pause, httplib::Response& response);

} // namespace services
