#pragma once

// The health-reminder decision: which reminder a counting tick fires, from the day's total
// working time and the reminder options. Pure, so the tests can walk through a day.

#include "core/datetime.h"

#include <QString>

enum class Reminder { None, Break, DailyLimit };

struct ReminderOptions
{
    bool remindEvery = false; // break reminder on
    int everyMinutes = 0; // break step
    bool remindDone = false; // daily-limit reminder on
    int doneHours = 0; // daily limit
    bool doneAgain = false; // repeat after the limit
    int againMinutes = 0; // repeat step
};

namespace hv {

// The whole seconds of a day total (days), counted within one day: the total is rounded to
// whole milliseconds and taken modulo 24 hours, so a total past 24 hours starts again at 0.
qint64 dayElapsedSeconds(TDateTime total);

// The reminder due at the elapsed seconds E. The daily limit wins over a break due in the
// same second. A step that is not positive never fires.
Reminder reminderDue(qint64 elapsedSeconds, const ReminderOptions& options);

// The reminder a tick fires: the one due now, but only on a tick whose SecondsSinceSave
// (growing by 0.5 per tick) is whole, so at most one of the two ticks of a second fires.
Reminder reminderToFire(TDateTime total, double secondsSinceSave, const ReminderOptions& options);

// A sound setting as stored, made a file name: at most one double quote is removed from
// each end (first the leading, then the trailing one); quotes elsewhere stay. Empty when
// nothing is left.
QString soundFileName(const QString& setting);

} // namespace hv

class FullScreenWatch;
class SoundPlayer;

// Reminders held while the active window of another program fills the screen: a reminder due
// then waits and comes when that window leaves full screen, closes or loses the focus. One
// waits at a time, the latest, so that a long film ends with one popup.
class ReminderHold
{
public:
    explicit ReminderHold(FullScreenWatch* watch)
        : m_watch(watch)
    {
    }
    // A reminder fell due: the one to give now, or None while it is held.
    Reminder due(Reminder reminder, bool holdOption);
    // The held reminder once it may come (also when the option was turned off), then no
    // longer held; None otherwise. Asks the watch only while a reminder waits.
    Reminder release(bool holdOption);
    Reminder held() const { return m_held; }

private:
    FullScreenWatch* m_watch;
    Reminder m_held = Reminder::None;
};

// Plays a sound setting as stored (possibly in double quotes), for the reminders and the
// Options dialog's Play and Stop buttons, which share one player.
class SoundFilePlayer
{
public:
    explicit SoundFilePlayer(SoundPlayer* player)
        : m_player(player)
    {
    }
    // An empty setting or a missing file plays nothing; a file the player cannot open throws
    // HvError.
    void play(const QString& setting);
    // Reaches the player only once a file name was given to it since start-up (the player is
    // loaded at its first sound).
    void stop();

private:
    SoundPlayer* m_player;
    bool m_given = false;
};
