#pragma once

#include <QString>

/// "03:05", from an hour on "01:03:05".
QString formatClockTime(int seconds);

/// The seconds of a clock text; -1 unless it has two or three fields.
int parseClockTime(const QString& text);

/// "63m05s".
QString formatMinutesSeconds(int seconds);

/// "03m05s", from an hour on "01h03m05s".
QString formatHoursMinutesSeconds(int seconds);
