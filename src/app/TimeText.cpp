/*
 * Converts between whole seconds and the texts that show them. The formatters treat negative input
 * as zero, and hours appear only once there is a full one.
 */
#include "app/TimeText.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace {

constexpr int kHourSeconds = 3600;

QString twoDigits(int number) {
    return QString::number(number).rightJustified(2, '0');
}

} // namespace

QString formatClockTime(int seconds) {
    seconds = std::max(seconds, 0);
    const QString hours = seconds < kHourSeconds ? QString() : twoDigits(seconds / kHourSeconds) + ':';
    // 3785 seconds give 3785 / 3600 = 1, 185 / 60 = 3 and 3785 % 60 = 5, so "01:03:05".
    return hours + twoDigits(seconds % kHourSeconds / 60) + ':' + twoDigits(seconds % 60);
}

int parseClockTime(const QString& text) {
    const QStringList fields = text.split(':');
    if (fields.size() != 2 && fields.size() != 3)
        return -1;
    qint64 seconds = 0;
    // "01:03:05" runs through 1, 63 and 3785. A field that is not a number counts as 0.
    for (const QString& field : fields)
        seconds = seconds * 60 + field.toInt();
    // The sum is kept in 64 bits so that large fields are capped here and do not overflow.
    return static_cast<int>(std::min<qint64>(seconds, std::numeric_limits<int>::max()));
}

QString formatMinutesSeconds(int seconds) {
    seconds = std::max(seconds, 0);
    return twoDigits(seconds / 60) + 'm' + twoDigits(seconds % 60) + 's';
}

QString formatHoursMinutesSeconds(int seconds) {
    if (seconds < kHourSeconds)
        return formatMinutesSeconds(seconds);
    return twoDigits(seconds / kHourSeconds) + 'h' + formatMinutesSeconds(seconds % kHourSeconds);
}
