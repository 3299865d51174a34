#pragma once

#include <string>

namespace platform {

/// Changes the ASCII letters only, whatever the locale.
inline std::string ToLowerCopy(std::string text) {
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    }
    return text;
}

} // namespace platform
