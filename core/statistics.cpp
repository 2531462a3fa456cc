/*
 * Works out the days of a statistics period, their places in a seven-column calendar and the
 * totals per calendar row and for the whole period. Recompute turns a period choice into a date
 * range ending today and hands it to RecomputeRange, which fetches each day's stored text through
 * the caller's lookup and parses it. The remaining functions format durations and choose a day's
 * mark from its stored text. Nothing is kept between calls.
 */
#include "core/statistics.h"

#include "core/hverror.h"
#include "core/localetexts.h"

namespace Statistics {

int GetPeriodDays(int index, const QDate& today)
{
    switch (index) {
    case PeriodWeek:
        return 7;
    case PeriodTwoWeek:
        return 14;
    case PeriodMonth: {
        int year = today.year();
        int month = today.month() - 1;
        if (month < 1) {
            month = 12;
            --year;
        }
        // The month's length is the distance to the same day one month earlier: 15 March in a
        // common year gives 28, while 31 March has no counterpart and gives 30.
        const QDate sameDay(year, month, today.day());
        // The 29th to 31st after a shorter month has no counterpart.
        if (!sameDay.isValid())
            return 30;
        return int(sameDay.daysTo(today));
    }
    default:
        return 1;
    }
}

int columnOfDate(const QDate& date, WeekLayout layout)
{
    // Weekday numbers run 1 (Sunday) to 7 (Saturday).
    const int weekday = hv::dayOfWeek(date);
    // With Monday first, Monday (2) gives 7 % 7 = 0 and Sunday (1) gives 6.
    return layout == WeekLayout::SunSat ? weekday - 1 : (weekday + 5) % 7;
}

PeriodStart CalcPeriodStart(int index, const QDate& today, WeekLayout layout)
{
    PeriodStart start;
    start.PeriodDays = GetPeriodDays(index, today);
    // The base is the day before the period, so the first day shown is base + 1, and its column is
    // taken from that day.
    const QDate base = today.addDays(-start.PeriodDays);
    start.PeriodBase = hv::fromDate(base);
    start.FirstColumn = columnOfDate(base.addDays(1), layout);
    return start;
}

Recomputation Recompute(int periodIndex, const QDate& today, WeekLayout layout, const QString& user,
    const ValueLookup& lookup, const QLocale& locale)
{
    const int n = GetPeriodDays(periodIndex, today);
    return RecomputeRange(today.addDays(1 - n), today, layout, user, lookup, locale);
}

Recomputation RecomputeRange(const QDate& firstDay, const QDate& lastDay, WeekLayout layout,
    const QString& user, const ValueLookup& lookup, const QLocale& locale)
{
    Recomputation result;
    // A range whose last day lies before its first counts as zero days, so the loop below does not
    // run.
    const int n = int(qMax<qint64>(firstDay.daysTo(lastDay) + 1, 0));
    const int f = columnOfDate(firstDay, layout);
    result.PeriodDays = n;
    result.PeriodBase = hv::fromDate(firstDay.addDays(-1));
    result.FirstColumn = f;
    // Rounds up to whole rows, counting the blank cells before the first day: 30 days from column
    // 6 fill 36 cells, which is 5 full rows and one more.
    result.RowCount = (n + f) / 7 + ((n + f) % 7 > 0 ? 1 : 0);

    // The day that closes a calendar row.
    const int lastWeekday = layout == WeekLayout::SunSat ? 7 : 1;
    TDateTime weekSum = 0;
    int week = 0;
    result.Days.reserve(n);
    for (int k = 0; k < n; ++k) {
        DayCount day;
        day.date = firstDay.addDays(k);
        day.value = lookup(hv::dayKey(user, hv::fromDate(day.date), locale));
        if (!day.value.isEmpty()) {
            try {
                // Parsing comes before the flag and both sums, so a value that throws leaves all
                // three untouched.
                day.time = hv::parseTimeText(day.value, locale);
                day.counted = true;
                weekSum += day.time;
                result.PeriodTotal += day.time;
            } catch (const HvError&) {
                // A value that is not a time counts nothing; the calendar still shows it.
            }
        }
        result.Days.append(day);
        // Once every slot is used, later days still count towards PeriodTotal but no further row
        // total is stored.
        if (hv::dayOfWeek(day.date) == lastWeekday && week < WeekTotalsSize) {
            result.WeekTotals[size_t(week)] = weekSum;
            ++week;
            weekSum = 0;
        }
    }
    // Stores the row still open when the range ends. If the last day closed its row, the sum is 0
    // here.
    if (week < WeekTotalsSize)
        result.WeekTotals[size_t(week)] = weekSum;
    return result;
}

qint64 wholeSeconds(TDateTime duration) { return hv::roundToMs(duration) / 1000; }

QString FormatDuration(TDateTime duration, const QLocale& locale)
{
    qint64 ms = hv::roundToMs(duration);
    QString sign;
    // The sign is taken off first, because division and remainder would otherwise give each part
    // its own minus: -90 s becomes "-00:01:30". Hours are not wrapped at 24.
    if (ms < 0) {
        sign = QStringLiteral("-");
        ms = -ms;
    }
    const qint64 hours = ms / 3600000;
    const qint64 minutes = ms / 60000 % 60;
    const qint64 seconds = ms / 1000 % 60;
    const QString separator = hv::timeSeparator(locale);
    return sign + QStringLiteral("%1").arg(hours, 2, 10, QLatin1Char('0')) + separator
        + QStringLiteral("%1").arg(minutes, 2, 10, QLatin1Char('0')) + separator
        + QStringLiteral("%1").arg(seconds, 2, 10, QLatin1Char('0'));
}

int hoursBeforeFirstColon(const QString& value)
{
    const qsizetype colon = value.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return 0;
    // Text before the colon that is not a whole number counts as 0 hours, while "7:45" gives 7.
    bool ok = false;
    const int hours = value.left(colon).trimmed().toInt(&ok);
    return ok ? hours : 0;
}

DateMark dateMark(const QString& value, int firstThreshold, int secondThreshold)
{
    DateMark mark = DateMark::Plain;
    if (value.isEmpty())
        mark = DateMark::NotWorked;
    const int hours = hoursBeforeFirstColon(value);
    // Later checks override earlier ones, so the second threshold wins when both are reached. With
    // 6 and 8, "7:59" gives First and "8:00" gives Second; minutes play no part.
    if (hours >= firstThreshold)
        mark = DateMark::First;
    if (hours >= secondThreshold)
        mark = DateMark::Second;
    return mark;
}

} // namespace Statistics
