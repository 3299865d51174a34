#include "e2e/Program.h"

#include <sys/prctl.h>

#include <csignal>

namespace test {

Program::Program(const QString& path, const QStringList& arguments) {
    setProcessChannelMode(ForwardedErrorChannel);
    start(path, arguments);
    waitForStarted();
}

Program::~Program() {
    terminate();
    waitForFinished();
}

int Program::exitCodeWithin(std::chrono::seconds limit) {
    waitForFinished(static_cast<int>(std::chrono::milliseconds(limit).count()));
    return state() == NotRunning && exitStatus() == NormalExit ? exitCode() : -1;
}

QByteArray Program::nextLine() {
    while (!canReadLine() && waitForReadyRead()) {
    }
    return readLine().trimmed();
}

bool Program::printsLine(const QByteArray& wanted) {
    while (canReadLine() || waitForReadyRead()) {
        if (nextLine() == wanted)
            return true;
    }
    return false;
}

QString Program::output(const QString& path, const QStringList& arguments) {
    Program tool(path, arguments);
    tool.waitForFinished();
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

void Program::setupChildProcess() {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

} // namespace test
