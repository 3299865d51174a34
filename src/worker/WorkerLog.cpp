/*
 * Sends each non-empty message to the console, the callback, both or neither, and holds the one
 * logger that the process shares.
 */
#include "worker/WorkerLog.h"

#include "platform/Console.h"

namespace zqm {

void WorkerLog::Write(const char* level, const std::string& message) const {
    if (message.empty())
        return;
    if (console_)
        platform::WriteConsoleLine(std::string("[WORKER][") + level + "] " + message);
    if (callback_)
        callback_(level, message);
}

WorkerLog& worker_file_logger() {
    static WorkerLog log;
    return log;
}

} // namespace zqm
