#pragma once

namespace platform {

/// From now on a fatal signal or an unhandled exception, on any thread, writes the signal and a backtrace into
/// "<local date>_<local time>.dmp" in the working folder, says so on stderr, and ends the process. The dump is a new
/// file: where that name is taken, it is "<local date>_<local time>_<n>.dmp" with the least n from 2 to 99 that is
/// free. Where no dump could be made or written, stderr says that there is none, and why, and no file is left for it.
void InstallCrashHandler();

} // namespace platform
