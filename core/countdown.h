#pragma once

#include "core/datetime.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <optional>

// The arithmetic of the count-down and alarm service: reading its fields, the moment at which
// the time is up, and the texts it shows.
namespace hv {

// Longest count-down, in minutes.
constexpr int MaxCountDownMinutes = 255;

// A field read as a decimal whole number: ASCII digits with an optional sign, blanks around
// ignored. Empty text, any other character, or a value beyond int is no number.
std::optional<int> readWholeNumber(const QString& text);

// now + minutes / 1440 days; no value when the text is no whole number from 0 to 255.
std::optional<TDateTime> countDownEnd(const QString& minutesText, const QDateTime& now);

// Today at hour:minute:00.000, or tomorrow when that minute has begun already (seconds play
// no part). No value when hour is not 0..23 or minute not 0..59.
std::optional<TDateTime> alarmEnd(
    const QString& hourText, const QString& minuteText, const QDateTime& now);

// The remaining time as a time text; an end already passed reads as zero.
QString remainingText(
    TDateTime end, const QDateTime& now, const QLocale& locale = QLocale::system());

// The tray tip while a run counts down: "<user> <day total>" while working time is counted
// (empty otherwise), four blanks, then "<comment> <remaining>" or "Count Down: <remaining>".
QString countDownTrayHint(bool workRunning, const QString& user, const QString& dayTotal,
    const QString& comment, const QString& remaining);

} // namespace hv
