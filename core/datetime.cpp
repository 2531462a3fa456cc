/*
 * Converts between Qt dates and times and a double of days since the epoch, rounding to whole
 * milliseconds on the way back so that binary fractions do not shift a time.
 */
#include "core/datetime.h"

#include <cmath>

namespace hv {

namespace {
    const QDate Epoch(1899, 12, 30);
}

TDateTime fromDate(const QDate& date) { return static_cast<double>(Epoch.daysTo(date)); }

TDateTime toDateTime(const QDateTime& local)
{
    const QTime t = local.time();
    return fromDate(local.date()) + t.msecsSinceStartOfDay() / MsPerDay;
}

qint64 roundToMs(TDateTime days) { return static_cast<qint64>(std::llround(days * MsPerDay)); }

QDate dateOf(TDateTime value)
{
    return Epoch.addDays(static_cast<qint64>(std::floor(value + 0.5 / MsPerDay)));
}

QDateTime toQDateTime(TDateTime value)
{
    const qint64 ms = roundToMs(value);
    // Rounds down before the epoch too, so rest stays within one day: -1 ms gives day -1 and rest
    // 86399999.
    const qint64 days
        = ms >= 0 ? ms / qint64(MsPerDay) : -((-ms + qint64(MsPerDay) - 1) / qint64(MsPerDay));
    const qint64 rest = ms - days * qint64(MsPerDay);
    return QDateTime(Epoch.addDays(days), QTime::fromMSecsSinceStartOfDay(int(rest)));
}

int dayOfWeek(const QDate& date) { return date.dayOfWeek() % 7 + 1; }

} // namespace hv
