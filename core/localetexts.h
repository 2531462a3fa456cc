#pragma once

#include "core/datetime.h"

#include <QLocale>
#include <QString>

// Date and time texts under the system's regional settings, read each time a text is made
// (QLocale::system() follows LC_ALL, LC_TIME and LANG).
namespace hv {

// The long time format of a locale without its time-zone field (and what that leaves
// behind), with the day-period field "B" read as AM/PM, seconds kept.
QString longTimeFormat(const QLocale& locale);
QString shortDateFormat(const QLocale& locale);
// The separator between hours and minutes of the long time format; ":" when the format has
// none or names the units in words.
QString timeSeparator(const QLocale& locale);

// The time-of-day text of a value in the long time format: rounded to whole milliseconds,
// shown in whole seconds, a whole day or more wraps to the time of day (a negative value
// shows the time of its absolute fraction).
QString timeText(TDateTime value, const QLocale& locale = QLocale::system());
QString dateText(const QDate& date, const QLocale& locale = QLocale::system());
// "<user> <short date>": the key of a user's day line in the time log.
QString dayKey(const QString& user, TDateTime day, const QLocale& locale = QLocale::system());

// Parses a day total: hours, minutes, optional seconds, optional AM/PM designators, separated
// by the time separator (or ":"); else read along the long time format itself, for formats
// that put words between the fields. Hours 0-23 (1-12 with a designator, 12 AM is midnight).
// Returns days. Throws HvError("'<text>' is not a valid time").
TDateTime parseTimeText(const QString& text, const QLocale& locale = QLocale::system());

} // namespace hv
