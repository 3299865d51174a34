#pragma once

#include <QProcess>

#include <chrono>

namespace test {

/// A child process that ends with this object at the latest, or with the test's process.
class Program : public QProcess {
public:
    /// Starts it. Its error stream goes to the test's.
    explicit Program(const QString& path, const QStringList& arguments = {});
    ~Program() override;

    /// Waits for the end; false when it is still running at the limit, which a slower build widens.
    [[nodiscard]] bool endsWithin(std::chrono::seconds limit = std::chrono::seconds(30));

    /// Waits for the end. The exit code; -1 after a signal, and when it is still running at the limit.
    int exitCodeWithin(std::chrono::seconds limit = std::chrono::seconds(30));

    /// Waits for a line of its output. Empty when none comes.
    QByteArray nextLine();
    [[nodiscard]] bool printsLine(const QByteArray& wanted);

    /// Runs a tool to its end and returns what it printed.
    static QString output(const QString& path, const QStringList& arguments);

protected:
    void setupChildProcess() override;
};

} // namespace test
