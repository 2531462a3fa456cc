#pragma once

// The arithmetic of the statistics window: the period that ends today, the calendar layout
// of its days, the week and period totals and the texts of durations. Pure functions of
// today's date, the week layout, the user and a lookup of stored day values, so that the
// window and the tests share one implementation.

#include "core/datetime.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <array>
#include <functional>

// Which weekday opens a calendar row.
enum class WeekLayout { SunSat, MonSun };

namespace Statistics {

// Indices of the period choice ("Day", "Week", "Two Week", "Month").
enum PeriodIndex { PeriodDay = 0, PeriodWeek = 1, PeriodTwoWeek = 2, PeriodMonth = 3 };

// Rows that the week totals table can index; a period of at most 31 days spans at most 6.
constexpr int WeekTotalsSize = 11;
using WeekTotalsTable = std::array<TDateTime, WeekTotalsSize>;

// Days of the period for a period index. "Month" runs from the date with today's day number
// in the previous month to today (28 to 31 days), or 30 days when that month lacks the day.
// An unknown index counts as "Day".
int GetPeriodDays(int index, const QDate& today);

struct PeriodStart
{
    int PeriodDays = 1;
    // The day before the period's first day: day k of the period is PeriodBase + k + 1.
    TDateTime PeriodBase = 0;
    // Calendar column (0 to 6) of the period's first day in the first row.
    int FirstColumn = 0;
};
PeriodStart CalcPeriodStart(int index, const QDate& today, WeekLayout layout);

// Calendar column (0 to 6) of a date in a week layout.
int columnOfDate(const QDate& date, WeekLayout layout);

// The stored value of a day key; empty when the time log has no line for it.
using ValueLookup = std::function<QString(const QString& key)>;

// One day of the period as the recomputation counted it.
struct DayCount
{
    QDate date;
    QString value; // as stored; empty when the time log has no line for the day
    bool counted = false; // the value is a time and is in the totals
    TDateTime time = 0; // the counted time, 0 when not counted
};

struct Recomputation
{
    int PeriodDays = 1;
    TDateTime PeriodBase = 0;
    int FirstColumn = 0;
    int RowCount = 1;
    // Entry r: the sum of the period's days shown in calendar row r.
    WeekTotalsTable WeekTotals {};
    TDateTime PeriodTotal = 0;
    // The period's days in date order; day k sits in calendar cell FirstColumn + k.
    QList<DayCount> Days;
};

// Reads each day of the period once through `lookup` (day keys of `user` in `locale`'s short
// date format). A value that is not a time is left out of the totals.
Recomputation Recompute(int periodIndex, const QDate& today, WeekLayout layout, const QString& user,
    const ValueLookup& lookup, const QLocale& locale = QLocale::system());

// The same for any run of days from firstDay to lastDay (none when lastDay is before
// firstDay), laid out in calendar rows as the window lays out a period. Rows past
// WeekTotalsSize have no entry in WeekTotals.
Recomputation RecomputeRange(const QDate& firstDay, const QDate& lastDay, WeekLayout layout,
    const QString& user, const ValueLookup& lookup, const QLocale& locale = QLocale::system());

// "hh:nn:ss" of a duration in days, the hours running past 23 (24 for each whole day). The
// duration is rounded to whole milliseconds first, so a sum of stored times that makes whole
// days reads as whole days.
QString FormatDuration(TDateTime duration, const QLocale& locale = QLocale::system());

// The whole seconds that FormatDuration shows of a duration: rounded to whole milliseconds,
// leftover milliseconds dropped.
qint64 wholeSeconds(TDateTime duration);

// The whole number before the first colon of a stored value; 0 without a colon or when that
// part is not a whole number.
int hoursBeforeFirstColon(const QString& value);

// Which colour a day's date takes in the calendar.
enum class DateMark {
    Plain, // black: a stored value below both thresholds (or not a time)
    NotWorked, // no stored value
    First, // at or over the first threshold
    Second, // at or over the second threshold (wins over the first)
};
DateMark dateMark(const QString& value, int firstThreshold, int secondThreshold);

} // namespace Statistics
