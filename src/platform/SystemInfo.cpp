/*
 * Describes the running system from uname and the processor from the first `model name` line of
 * /proc/cpuinfo.
 */
#include "platform/SystemInfo.h"

#include <sys/utsname.h>

#include <fstream>

namespace platform {

std::string SystemVersionName() {
    utsname system{};
    return uname(&system) == 0 ? std::string(system.sysname) + ' ' + system.release : "";
}

std::string SystemReleaseName() {
    return {};
}

std::string ProcessorName() {
    std::ifstream lines("/proc/cpuinfo");
    for (std::string line; std::getline(lines, line);) {
        // Skips the colon and its space: `model name : X` gives `X`.
        const auto colon = line.find(": ");
        if (line.starts_with("model name") && colon != std::string::npos)
            return line.substr(colon + 2);
    }
    return {};
}

} // namespace platform
