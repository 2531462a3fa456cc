#pragma once

// The statistics of the period shown, as a CSV file for spreadsheets: one line per day, one
// per calendar row and one for the period, from the very recomputation that the window
// shows, so that the file's totals are the window's to the second.

#include "core/statistics.h"

#include <QByteArray>
#include <QDate>
#include <QLocale>
#include <QString>

namespace StatisticsExport {

// The longest proposed file name, in bytes of UTF-8: file systems take 255, and the atomic
// write's temporary file beside it adds ".XXXXXX" to the name.
constexpr int maxFileNameBytes = 255 - 7;

// "hourvane-<user>-<first day>-<last day>.csv" with ISO 8601 dates; the user part is made
// safe for a file name (safeFileNamePart), shortened by whole characters to keep the name
// within maxFileNameBytes, and left out with its "-" when it is empty.
QString fileName(const QString& user, const QDate& firstDay, const QDate& lastDay);

// A text that stays one file name inside its folder: path separators, control characters
// and the characters other systems forbid in names become "_", and so do leading dots (no
// hidden file, no "." or "..").
QString safeFileNamePart(const QString& text);

// The documents folder, or the home folder where there is none yet.
QString defaultFolder();

// UTF-8, CR LF line ends, fields quoted where RFC 4180 asks. Columns: User, Date (ISO 8601;
// a calendar row and the period as "first/last"), Weekday ("Week", "Period" on the total
// lines), Total (H:MM:SS, hours past 23), Hours (decimal, two places), Not counted (a stored
// value that is not a time, as it stands; such a day has an empty total, as it counts nothing
// in the window either). A day without a stored value has empty Total and Hours.
QByteArray csv(const Statistics::Recomputation& shown, const QString& user,
    const QLocale& locale = QLocale::system());

// "H:MM:SS" of a duration in days, the hours running past 23; the same whole seconds as the
// window's texts.
QString durationText(TDateTime duration);
// Hours with two decimals (a full stop), rounded half up from the whole seconds.
QString decimalHours(TDateTime duration);
// A text taken from the time log (a user name, a stored value) as a cell that a spreadsheet
// shows as text: one that begins with "=", "+", "-", "@", a tab or a carriage return gets a
// leading "'", so that opening the file never runs it as a formula. The values the program
// computes (dates, totals, hours) never pass through here.
QString textCell(const QString& text);
// A field as RFC 4180 writes it: quoted, with quotes doubled, when it holds a comma, a quote
// or a line break; as it is otherwise.
QString csvField(const QString& text);

// Writes the whole file or leaves what was there: a temporary file beside it, flushed and
// renamed over it. Throws HvError("Cannot create file <path>: <reason>").
void writeFile(const QString& path, const QByteArray& data);

} // namespace StatisticsExport
