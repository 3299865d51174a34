/*
 * Builds the whole line in memory, then hands it to stderr with a single fwrite.
 */
#include "platform/Console.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>

namespace platform {

void WriteConsoleLine(std::string_view text, ConsoleColor color) {
    // Indexed by ConsoleColor, so the order must match; at() throws on a value beyond these.
    constexpr std::array kEscapes{"", "\033[93m", "\033[91m", "\033[91;100m"};
    std::string line(text);
    if (color != ConsoleColor::plain && isatty(STDERR_FILENO))
        line = kEscapes.at(static_cast<std::size_t>(color)) + line + "\033[0m";
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace platform
