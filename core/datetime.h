#pragma once

#include <QDate>
#include <QDateTime>

// Date-time values are days since 30 December 1899 (local time) as double; the
// fraction is the time of day. Durations use the same unit.
using TDateTime = double;

namespace hv {

constexpr double MsPerDay = 86400000.0;
constexpr double SecsPerDay = 86400.0;

TDateTime toDateTime(const QDateTime& local);
TDateTime fromDate(const QDate& date);
QDateTime toQDateTime(TDateTime value);
QDate dateOf(TDateTime value);
// Whole milliseconds of a duration in days, rounded half away from zero.
qint64 roundToMs(TDateTime days);
// Weekday number: 1 for Sunday to 7 for Saturday.
int dayOfWeek(const QDate& date);

} // namespace hv
