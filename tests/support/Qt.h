#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// Every Qt test starts with the program's name, edition, resources, theme and fonts; the settings database is new.

// How GoogleTest shows Qt's values.
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QStringList& texts, std::ostream* out);
void PrintTo(const QVariant& value, std::ostream* out);
std::ostream& operator<<(std::ostream& out, const QString& text);

namespace test {

/// Handles events, deferred deletions included, until the condition holds. False when the limit passes first.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds limit = std::chrono::seconds(30));

/// Returns after whatever would have happened within that time.
void letPass(std::chrono::milliseconds time);

inline QString toQString(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

inline std::filesystem::path toPath(const QString& path) {
    return path.toStdString();
}

/// The longest that this thread's event loop went without a turn while the object lived, as a timer of 10 ms sees it.
class LongestLoopGap {
public:
    LongestLoopGap();
    /// The stretch since the last turn counts too, so that a stall just before the reading is not missed.
    std::int64_t ms() const { return std::max<std::int64_t>(m_longestMs, m_sinceTick.elapsed()); }

private:
    QElapsedTimer m_sinceTick;
    std::int64_t m_longestMs = 0;
    QTimer m_ticker;
};

/// Collects what Qt logs, on any thread, for as long as it lives. One at a time.
class MessageLog {
public:
    MessageLog();
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    /// Every line, each ended by a line break.
    static std::string text();
    /// The warnings alone.
    static std::vector<std::string> warnings();
};

} // namespace test
