/*
 * Reads the time factor from the environment at each call.
 */
#include "support/TimeBounds.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

namespace test {

int TimeFactor() {
    const char* setting = std::getenv("SONARO_TEST_TIME_FACTOR");
    const std::string_view text = setting ? setting : "";
    int factor = 1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), factor);
    // The whole text must be a number above 1: "5x" stops before its end and counts as 1.
    return error == std::errc() && end == text.data() + text.size() && factor > 1 ? factor : 1;
}

} // namespace test
