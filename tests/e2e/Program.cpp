/*
 * Runs a child process for the tests on top of QProcess, where the waits for output and for the
 * end have limits that WidenedMs stretches, so that a hung child fails a test instead of blocking
 * it.
 */
#include "e2e/Program.h"

#include "support/TimeBounds.h"

#include <sys/prctl.h>

#include <csignal>

namespace test {

constexpr std::chrono::seconds kLineLimit{30};

Program::Program(const QString& path, const QStringList& arguments) {
    setProcessChannelMode(ForwardedErrorChannel);
    start(path, arguments);
    waitForStarted();
}

Program::~Program() {
    // Asks with SIGTERM first; QProcess's own destructor kills what still runs after the wait.
    terminate();
    (void)endsWithin();
}

bool Program::endsWithin(std::chrono::seconds limit) {
    return waitForFinished(WidenedMs(limit));
}

int Program::exitCodeWithin(std::chrono::seconds limit) {
    (void)endsWithin(limit);
    // Real exit codes run from 0 to 255, so -1 cannot be mistaken for one.
    return state() == NotRunning && exitStatus() == NormalExit ? exitCode() : -1;
}

QByteArray Program::nextLine() {
    while (!canReadLine() && waitForReadyRead(WidenedMs(kLineLimit))) {
    }
    return readLine().trimmed();
}

bool Program::printsLine(const QByteArray& wanted) {
    // Buffered lines are taken before waiting, because waitForReadyRead() reports only new data.
    while (canReadLine() || waitForReadyRead(WidenedMs(kLineLimit))) {
        if (nextLine() == wanted)
            return true;
    }
    return false;
}

QString Program::output(const QString& path, const QStringList& arguments) {
    Program tool(path, arguments);
    (void)tool.endsWithin();
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

void Program::setupChildProcess() {
    // Runs in the child before the exec, which keeps the setting: the kernel then kills the child
    // even if the test dies without running destructors.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
}

} // namespace test
