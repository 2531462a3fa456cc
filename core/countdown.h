#pragma once

#include "core/datetime.h"
#include "core/stringholder.h"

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

// The next text of the status line that blinks once the time is up: empty after a text, and
// the comment (or "Time is over." without one) after an empty text.
QString blinkText(const QString& shown, const QString& comment);

} // namespace hv

class Beeper;
class Clock;

// The count-down and alarm: Start with its refusals, the end moment, the tick, time over and
// Stop. Stopped -> Start -> Running (a tick a second) -> the time is up -> TimeOver (a beep
// every 0.6 s) -> Stop -> Stopped; Stop also ends a run. Not persisted: a restart finds it
// stopped. The comment list is kept here; the comment itself is the window's field.
class CountDown
{
public:
    enum class Phase { Stopped, Running, TimeOver };
    static constexpr int RunningInterval = 1000; // ms between ticks while a run counts down
    static constexpr int TimeOverInterval = 600; // ms between beeps once the time is up

    CountDown(Clock* clock, Beeper* beeper);

    Phase phase() const { return m_phase; }
    bool CountDownRunning() const { return m_phase == Phase::Running; }
    // The moment at which the time is up, local time.
    TDateTime CountDownEnd() const { return m_end; }
    // The tick interval of the current phase.
    int tickInterval() const;

    // Whether the fields make a run: minutes for a count-down, or both alarm fields. Whether
    // they hold valid numbers is tested only by Start.
    static bool inputComplete(
        const QString& minutesText, const QString& hourText, const QString& minuteText);

    // Starts a count-down of minutesText when it holds text, otherwise an alarm at
    // hourText:minuteText. Refused (error sound, nothing changes, false) for a text that is
    // no whole number, minutes outside 0..255, an hour outside 0..23 or a minute outside 0..59.
    bool Start(const QString& minutesText, const QString& hourText, const QString& minuteText);

    struct Tick
    {
        QString remaining; // the remaining time as a time text (while it was running)
        bool timeUp = false; // this tick found the time up: the phase is now TimeOver
    };
    // A tick while Running: the remaining time, and the switch to TimeOver when it is up.
    // Any other tick (the time is over) gives the simple beep and returns nothing.
    Tick tick();

    // Ends a run or its time-over phase; harmless when stopped.
    void Stop();

    StringHolder slCountDownComment;

private:
    Clock* m_clock;
    Beeper* m_beeper;
    Phase m_phase = Phase::Stopped;
    TDateTime m_end = 0;
};
