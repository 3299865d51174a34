#pragma once

namespace platform {

/// From now on a fatal signal or an unhandled exception, on any thread, writes the signal and a backtrace into
/// "<local date>_<local time>.dmp" in the working folder, says so on stderr, and ends the process.
void InstallCrashHandler();

} // namespace platform
