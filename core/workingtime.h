#pragma once

// The working-time counter: Start and Stop, the running total from the monotonic clock, the
// automatic save counted in ticks, the save with its failure handling, the pause while a
// screen saver runs, the optional pause after minutes without input, and the day to which the
// counted time belongs. It owns the time log in memory and the list of known users. The main window
// shows its state and forwards the user's actions; what the counter needs of the window it asks
// through the hooks below.

#include "core/datetime.h"
#include "core/recovery.h"
#include "core/stringholder.h"
#include "core/timelog.h"

#include <QString>
#include <functional>
#include <optional>

class Clock;
class IdleProbe;
class Options;
class ScreenSaverProbe;

class WorkingTimeCounter
{
public:
    WorkingTimeCounter(Clock* clock, ScreenSaverProbe* screenSaver, const Options& options);
    // The source of the idle pause; without one that pause never comes.
    void setIdleProbe(IdleProbe* idle) { m_idle = idle; }

    // --- Hooks: what the window shows and does -------------------------------------------
    // LoadUserDay took a new base: show dayTotalText() (and BaseProblem()).
    std::function<void()> onDayLoaded;
    // SaveWorkingTime's display step, before any write: the running total's text.
    std::function<void(const QString& text)> onRunningTotal;
    // The day line was written and the file saved.
    std::function<void()> onSaved;
    // The Start action began counting (the window locks its controls, may hide itself).
    std::function<void()> onStarted;
    // The Stop action ended counting.
    std::function<void()> onStopped;
    // Counting started, stopped (also for a pause) or the day was saved: for those who watch
    // the state from outside the window. Called after the hooks above.
    std::function<void()> onStateChanged;
    // Each counting tick, after its save: the health reminders.
    std::function<void()> onReminders;
    // The parts of a tick do not depend on one another: a failed save neither silences a
    // reminder nor keeps the screen saver from pausing. Their errors come here, with the
    // part they came from; without this hook they are thrown and end the tick.
    enum class TickPart { Save, Reminders };
    std::function<void(TickPart part, const QString& message)> onTickError;
    // Totals kept at an earlier close are now in the time log (or their file could not be
    // read): the one message for the user.
    std::function<void(const QString& message)> onRecovered;

    // --- The time log -----------------------------------------------------------------------
    TimeLog sl;
    StringHolder slUsers;
    const QString& LogFileName() const { return m_logFileName; }
    // Takes the log's file name, loads the file when it exists and collects the known users.
    // A file that cannot be read throws HvError.
    void OpenLog(const QString& fileName);

    // --- State --------------------------------------------------------------------------------
    // The current user name (the window's user field).
    void setUser(const QString& user) { m_user = user; }
    const QString& user() const { return m_user; }
    bool WorkRunning() const { return m_workRunning; }
    bool PausedBySaver() const { return m_pausedBySaver; }
    // Counting was stopped after the idle time of cbPauseIdle, with that time taken off the
    // total; the first input starts it again.
    bool PausedByIdle() const { return m_pausedByIdle; }
    TDateTime BaseTime() const { return m_baseTime; } // wall clock at the base (names nothing)
    TDateTime BaseTotal() const { return m_baseTotal; }
    TDateTime BaseDay() const { return m_baseDay; } // its date names the day being counted
    double SecondsSinceSave() const { return m_secondsSinceSave; }
    // Why the user's stored total of the day could not be read at the last LoadUserDay; empty
    // when it was read or there was none. Start refuses while it is set, so an unreadable
    // total is never overwritten by a count from zero.
    const QString& BaseProblem() const { return m_baseProblem; }
    // The day total as the status line shows it: empty without a user or a readable total.
    const QString& dayTotalText() const { return m_dayTotalText; }
    // Start is possible: a user name and not counting.
    bool canStart() const { return !m_user.isEmpty() && !m_workRunning; }
    // BaseTotal plus the monotonic time since the base, in days.
    TDateTime RunningTotal() const;

    // --- Operations -------------------------------------------------------------------------
    // Stopped, not paused, nothing counted since a save (the first activation).
    void reset();
    // Reloads the time log and takes the user's stored total of today as the new base.
    // A log or total that cannot be read is kept in BaseProblem, not thrown; a log that
    // cannot be read while this copy's own count of the day waits in memory (its save
    // failed) is no problem: that count goes on.
    void LoadUserDay();
    // The Start action: the user joins the known users, a new base, counting. Nothing while
    // counting or without a user; throws HvError for a name with "=" or an unreadable base.
    void Start();
    // The Stop action: a forced save, then counting ends. A failed save throws and counting
    // goes on.
    void Stop();
    // Shows the running total; writes the day line and saves the file when forced or when the
    // save interval is reached. Nothing while stopped or without a user. Throws HvError when
    // the file cannot be written (the count since the last save is then 0 all the same).
    void SaveWorkingTime(bool Force);
    // The half-second tick: while counting, half a second more since the last save, a save
    // attempt on each whole second, the reminders; while stopped with a count that only the
    // memory holds, a save once per save interval; then the idle and the screen-saver checks,
    // which stop or restart counting and ignore their own errors (onTickError).
    void Tick();
    // Closing: a forced save, and a count that only the memory holds. When that fails, the
    // totals no save has stored go to the recovery file, and HvError is thrown naming the
    // failure and where the totals are (or that they could not be kept either).
    void saveAtClose();
    // The recovery file of this log (RecoveryFile::pathFor); empty: none is kept.
    void setRecoveryFileName(const QString& fileName) { m_recoveryFileName = fileName; }
    const QString& recoveryFileName() const { return m_recoveryFileName; }
    // At start, after OpenLog: the totals kept at an earlier close go into the log in memory
    // (a stored total is never lowered) and are saved. Once a save has stored them, now or
    // at any later save, the file is removed and onRecovered tells what was recovered. A
    // file that cannot be read is moved aside and named in the message.
    void recoverPending();
    // A screen saver, lock screen or imminent sleep is reported.
    bool IsScreenSaverRunning() const;

private:
    // The Stop action of the screen-saver and idle checks: time under the screen saver or
    // without input is not work, so counting stops even when the save fails; the total then
    // waits in the in-memory log.
    void stopForPause();
    // Whether the input has been idle for the option's time (idleMs set); false with the
    // option off, nothing while the probe has no answer.
    std::optional<bool> idleState(qint64& idleMs) const;
    // Takes the silence off the running total, then pauses with a forced save.
    void pauseForIdle(qint64 idleMs);
    // Runs a part of the tick; its error goes to onTickError.
    void runPart(TickPart part, const std::function<void()>& work);
    void reportTickError(TickPart part, const QString& message);
    // A save stored every write: the pending totals are settled, a recovery is done.
    void saved();
    void remember(const PendingTotal& total);
    void finishRecovery();

    Clock* m_clock;
    ScreenSaverProbe* m_screenSaver;
    IdleProbe* m_idle = nullptr;
    const Options& m_options;

    QString m_logFileName;
    QString m_user;
    bool m_workRunning = false;
    bool m_pausedBySaver = false;
    bool m_pausedByIdle = false;
    // The last idle reading below the pause's time while counting, and when it was taken.
    qint64 m_idleSeenAtMs = -1;
    qint64 m_idleSeenMs = 0;
    TDateTime m_baseTime = 0;
    TDateTime m_baseTotal = 0;
    TDateTime m_baseDay = 0;
    qint64 m_baseMonotonicMs = 0; // the monotonic reading taken with BaseTime
    double m_secondsSinceSave = 0;
    // Ticks since a pause whose save failed, or since the last try to store that count.
    int m_unsavedTicks = 0;
    QString m_baseProblem;
    QString m_dayTotalText;
    // The day totals written to the log in memory since the last save that stored every
    // write: what the recovery file keeps when the save at close fails.
    QList<PendingTotal> m_unsaved;
    QString m_recoveryFileName;
    // Totals taken from the recovery file that no save has stored yet, and the message then.
    bool m_recoveryPending = false;
    QList<RecoveredTotal> m_recovered;
    QString m_recoveryCloseError;
};
