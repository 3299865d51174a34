#pragma once

#include <chrono>

namespace test {

/// How many times longer than in a plain build the code under test may take: 1 there, and what
/// SONARO_TEST_TIME_FACTOR says where a slower build is tested, as the sanitizer runs do. Every time bound of a test
/// passes through Widened, so that a bound which states a promise to the user is that promise in a plain build.
int TimeFactor();

template <class Rep, class Period>
std::chrono::duration<Rep, Period> Widened(std::chrono::duration<Rep, Period> bound) {
    return bound * TimeFactor();
}

/// For Qt's waits, which take milliseconds as an int.
inline int WidenedMs(std::chrono::milliseconds bound) {
    return static_cast<int>(Widened(bound).count());
}

} // namespace test
