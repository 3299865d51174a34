#pragma once

#include <QJsonValue>
#include <QString>

#include <chrono>
#include <optional>

// A version is a row of numbers with dots between them. A component that is no number counts as 0.

/// Versions with different numbers of components are never newer than each other.
bool isVersionNewer(const QString& version, const QString& other);

/// Missing components count as 0. An empty text on either side admits everything.
bool meetsOsVersion(const QString& running, const QString& required);

/// From 0 to 100; 0 while the total is unknown, which is told by a negative one.
int downloadPercent(qint64 received, qint64 total);

inline constexpr qint64 kMostInstallerBytes = qint64{1} << 30;

/// The most that the installer's download may take: the description's "installerSize" where it is a whole number of
/// bytes from 1 to `kMostInstallerBytes`, and `kMostInstallerBytes` otherwise.
qint64 installerByteLimit(const QJsonValue& installerSize);

/// Lets a press of a button count unless it comes within `kQuietTime` of the last press that counted.
/// The first press always counts. Presses that do not count do not lengthen the quiet time.
class PressGuard {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kQuietTime{2000};

    bool admits(Clock::time_point press);

private:
    std::optional<Clock::time_point> m_lastCounted;
};
