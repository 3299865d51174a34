#include "settings/UpdateRules.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <compare>

namespace {

std::strong_ordering compareVersions(const QString& left, const QString& right) {
    const QStringList leftParts = left.split('.');
    const QStringList rightParts = right.split('.');
    for (int i = 0; i < std::max(leftParts.size(), rightParts.size()); ++i) {
        if (const auto order = leftParts.value(i).toInt() <=> rightParts.value(i).toInt(); std::is_neq(order))
            return order;
    }
    return std::strong_ordering::equal;
}

} // namespace

bool isVersionNewer(const QString& version, const QString& other) {
    return version.count('.') == other.count('.') && std::is_gt(compareVersions(version, other));
}

bool meetsOsVersion(const QString& running, const QString& required) {
    return running.isEmpty() || required.isEmpty() || std::is_gteq(compareVersions(running, required));
}

int downloadPercent(qint64 received, qint64 total) {
    if (received <= 0 || total < 0)
        return 0;
    return received >= total ? 100 : static_cast<int>(100 * received / total);
}

qint64 installerByteLimit(const QJsonValue& installerSize) {
    const double bytes = installerSize.toDouble();
    const bool usable = bytes >= 1 && bytes <= static_cast<double>(kMostInstallerBytes) && bytes == std::floor(bytes);
    return usable ? static_cast<qint64>(bytes) : kMostInstallerBytes;
}

bool PressGuard::admits(Clock::time_point press) {
    if (m_lastCounted && press - *m_lastCounted < kQuietTime)
        return false;
    m_lastCounted = press;
    return true;
}
