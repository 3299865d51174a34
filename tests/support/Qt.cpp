/*
 * Lets tests run Qt's event loop for a time, measure its stalls, collect its log and print its
 * values. The log is one list for the process, which the message handler fills and MessageLog
 * reads under the same mutex.
 */
#include "support/Qt.h"

#include "support/TimeBounds.h"

#include <QDebug>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <mutex>
#include <ostream>

namespace {

struct LoggedLine {
    QtMsgType type;
    std::string text;
};

std::mutex loggedMutex;
std::vector<LoggedLine> logged;
QtMessageHandler previousHandler = nullptr;

// Lines are kept but not passed on to the previous handler, so they do not show in the test's
// output.
void collect(QtMsgType type, const QMessageLogContext& /*context*/, const QString& line) {
    const std::scoped_lock lock(loggedMutex);
    logged.push_back({type, line.toStdString()});
}

template <class Value> void printAsQtDoes(const Value& value, std::ostream* out) {
    QString text;
    // The temporary QDebug ends with this statement, so its output is complete in the text before
    // the next one reads it.
    QDebug(&text).nospace() << value;
    *out << text;
}

} // namespace

void PrintTo(const QString& text, std::ostream* out) {
    printAsQtDoes(text, out);
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    printAsQtDoes(bytes, out);
}

void PrintTo(const QStringList& texts, std::ostream* out) {
    printAsQtDoes(texts, out);
}

void PrintTo(const QVariant& value, std::ostream* out) {
    printAsQtDoes(value, out);
}

std::ostream& operator<<(std::ostream& out, const QString& text) {
    // Plain UTF-8, without the quotes and escapes that PrintTo shows.
    return out << text.toStdString();
}

bool test::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
    return QTest::qWaitFor(condition, WidenedMs(limit));
}

test::LongestLoopGap::LongestLoopGap() {
    // Restarting returns the time since the last tick and begins the next stretch in one step:
    // ticks at 10, 20 and 95 ms leave 75 as the longest.
    QObject::connect(&m_ticker, &QTimer::timeout,
                     [this] { m_longestMs = std::max<std::int64_t>(m_longestMs, m_sinceTick.restart()); });
    m_ticker.start(10);
    m_sinceTick.start();
}

void test::letPass(std::chrono::milliseconds time) {
    QEventLoop loop;
    // A coarse timer, Qt's default for longer times, may fire some percent early.
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

test::MessageLog::MessageLog() {
    const std::scoped_lock lock(loggedMutex);
    // Cleared here and not at the end, so the lines stay readable until the next log starts.
    logged.clear();
    previousHandler = qInstallMessageHandler(collect);
}

test::MessageLog::~MessageLog() {
    qInstallMessageHandler(previousHandler);
}

std::string test::MessageLog::text() {
    const std::scoped_lock lock(loggedMutex);
    std::string text;
    for (const LoggedLine& line : logged)
        text += line.text + '\n';
    return text;
}

std::vector<std::string> test::MessageLog::warnings() {
    const std::scoped_lock lock(loggedMutex);
    std::vector<std::string> warnings;
    for (const LoggedLine& line : logged) {
        // Critical messages have a type of their own and are left out.
        if (line.type == QtWarningMsg)
            warnings.push_back(line.text);
    }
    return warnings;
}
