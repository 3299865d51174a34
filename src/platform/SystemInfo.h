#pragma once

#include <string>

namespace platform {

/// The system and its version for a reader, such as "Linux 6.1.0"; empty when unknown.
std::string SystemVersionName();

/// The release as update descriptions name it ("10", "11"). They know none of Linux, so it is empty here.
std::string SystemReleaseName();

/// Empty when unknown.
std::string ProcessorName();

} // namespace platform
