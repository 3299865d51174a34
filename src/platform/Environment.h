#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The variable's value; empty when it is not set.
std::string EnvironmentValue(const char* name);

/// The whole text as a decimal number, or nothing.
std::optional<std::uint64_t> ParseUnsigned(std::string_view text);

} // namespace platform
