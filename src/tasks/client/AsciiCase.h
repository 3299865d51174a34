#pragma once

#include <string>

namespace zqm::sdk {

/// The same in every locale.
inline std::string ToAsciiLower(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    }
    return text;
}

inline bool EndsWithNoCase(const std::string& text, const std::string& suffix) {
    return ToAsciiLower(text).ends_with(ToAsciiLower(suffix));
}

} // namespace zqm::sdk
