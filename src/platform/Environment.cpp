/*
 * Reads environment variables, with an unset one giving an empty string, and parses decimal
 * numbers strictly.
 */
#include "platform/Environment.h"

#include <charconv>
#include <cstdlib>

namespace platform {

std::string EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::optional<std::uint64_t> ParseUnsigned(std::string_view text) {
    std::uint64_t value = 0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty or overflowing text sets the error; "12a" parses as 12 but stops early.
    if (error != std::errc() || stop != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace platform
