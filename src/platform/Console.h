#pragma once

#include <string_view>

namespace platform {

enum class ConsoleColor { plain, yellow, red, red_on_grey };

/// Writes the line to the error stream in one piece. Only a terminal gets the colour.
void WriteConsoleLine(std::string_view text, ConsoleColor color = ConsoleColor::plain);

} // namespace platform
