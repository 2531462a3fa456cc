#include "core/workingtime.h"

#include "core/hverror.h"
#include "core/localetexts.h"
#include "core/options.h"
#include "core/services.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The milliseconds a day line holds for a total: timeText shows whole seconds of the time
// of day.
qint64 shownMs(TDateTime total)
{
    const double fraction = std::fmod(std::fabs(total), 1.0);
    const qint64 ms = std::llround(fraction * hv::MsPerDay) % qint64(hv::MsPerDay);
    return ms / 1000 * 1000;
}

} // namespace

WorkingTimeCounter::WorkingTimeCounter(
    Clock* clock, ScreenSaverProbe* screenSaver, const Options& options)
    : m_clock(clock)
    , m_screenSaver(screenSaver)
    , m_options(options)
{
}

namespace {
// The most by which the first input after an idle pause precedes the tick that sees it: the
// probe's reading interval and a tick.
constexpr qint64 ResumeLagMs = 2000;
}

void WorkingTimeCounter::OpenLog(const QString& fileName)
{
    m_logFileName = fileName;
    if (QFileInfo::exists(m_logFileName))
        sl.load(m_logFileName);
    // The users in file order after those already known, as if added one by one; sorted once,
    // so that a log of a million users still starts at once.
    slUsers.setItems(slUsers.items() + sl.userNames());
}

TDateTime WorkingTimeCounter::RunningTotal() const
{
    // Elapsed time comes from the monotonic clock: a clock set back, a daylight-saving change
    // or a night in suspend neither adds nor removes counted time.
    const qint64 elapsed = m_clock->monotonicMs() - m_baseMonotonicMs;
    return m_baseTotal + double(std::max<qint64>(elapsed, 0)) / hv::MsPerDay;
}

void WorkingTimeCounter::reset()
{
    m_pausedBySaver = false;
    m_pausedByIdle = false;
    m_workRunning = false;
    m_secondsSinceSave = 0;
}

void WorkingTimeCounter::LoadUserDay()
{
    m_baseTime = hv::toDateTime(m_clock->now());
    m_baseDay = m_baseTime;
    m_baseMonotonicMs = m_clock->monotonicMs();
    m_baseTotal = 0;
    m_baseProblem.clear();
    m_dayTotalText.clear();
    if (!m_user.isEmpty()) {
        const QString key = hv::dayKey(m_user, m_baseDay);
        try {
            try {
                if (!m_logFileName.isEmpty())
                    sl.load(m_logFileName); // a missing file leaves the log as it is
            } catch (const std::exception&) {
                // This copy's own count of the day, kept in memory since its save failed (a
                // pause under the screen saver), goes on without the file.
                if (!sl.hasUnsavedWrite(key))
                    throw;
            }
            const QString value = sl.readValue(key);
            if (!value.isEmpty())
                m_baseTotal = hv::parseTimeText(value);
            m_dayTotalText = hv::timeText(m_baseTotal);
        } catch (const std::exception& e) {
            // No box while a name is typed; Start refuses and names the problem.
            m_baseTotal = 0;
            m_baseProblem = errorText(e);
        }
    }
    if (onDayLoaded)
        onDayLoaded();
}

void WorkingTimeCounter::Start()
{
    // A second Start would take a new base and drop the time counted since the last save.
    if (m_workRunning || m_user.isEmpty())
        return;
    // The text before a line's first "=" is its key: such a name could never be found again.
    if (m_user.contains(QLatin1Char('=')))
        throw HvError(QCoreApplication::translate("Errors", "A user name cannot contain \"=\""));
    slUsers.add(m_user);
    LoadUserDay();
    if (!m_baseProblem.isEmpty())
        throw HvError(QCoreApplication::translate("Errors",
            "Counting cannot start for \"%1\": %2. The time log is left "
            "as it is; repair or move the file and press Start again")
                          .arg(m_user, m_baseProblem));
    m_workRunning = true;
    if (onStarted)
        onStarted();
    if (onStateChanged)
        onStateChanged();
}

void WorkingTimeCounter::Stop()
{
    SaveWorkingTime(true);
    m_workRunning = false;
    if (onStopped)
        onStopped();
    if (onStateChanged)
        onStateChanged();
}

void WorkingTimeCounter::SaveWorkingTime(bool Force)
{
    if (!m_workRunning || m_user.isEmpty())
        return;
    const TDateTime total = RunningTotal();
    const QString text = hv::timeText(total);
    m_dayTotalText = text;
    if (onRunningTotal)
        onRunningTotal(text);
    // Ticks, not the clock, count the interval; nearbyint rounds halves to even.
    const bool intervalReached
        = std::nearbyint(m_secondsSinceSave) == double(m_options.value(Option::edSaveTime)) * 60;
    if (Force || intervalReached) {
        m_secondsSinceSave = 0;
        // The stored text is exactly the text shown.
        const QString key = hv::dayKey(m_user, m_baseDay);
        sl.writeValue(key, text);
        remember({ key, m_user, hv::dateOf(m_baseDay), shownMs(total) });
        sl.save(m_logFileName);
        saved();
        if (onStateChanged)
            onStateChanged();
    }
}

void WorkingTimeCounter::Tick()
{
    if (m_workRunning) {
        m_secondsSinceSave += 0.5;
        if (m_secondsSinceSave == std::nearbyint(m_secondsSinceSave))
            runPart(TickPart::Save, [this] { SaveWorkingTime(false); });
        if (onReminders)
            runPart(TickPart::Reminders, onReminders);
    } else if (sl.hasUnsavedWrites()
        && ++m_unsavedTicks >= m_options.value(Option::edSaveTime) * 120) {
        // Stopped by a pause whose save failed: the count waits in memory, and is tried
        // again once per save interval, as counting would.
        m_unsavedTicks = 0;
        runPart(TickPart::Save, [this] {
            sl.save(m_logFileName);
            saved();
            if (onStateChanged)
                onStateChanged();
        });
    }
    try {
        // Idle first: a pause that takes the silence off the total wins over one that keeps it.
        // Stopped by the user, nothing waits for input: the probe is not asked, and stops
        // reading.
        qint64 idleMs = 0;
        const std::optional<bool> idle
            = m_workRunning || m_pausedByIdle || m_pausedBySaver ? idleState(idleMs) : std::nullopt;
        if (idle.has_value()) {
            if (m_workRunning) {
                if (*idle) {
                    pauseForIdle(idleMs);
                } else {
                    m_pausedByIdle = false; // a Start by the user ended the pause
                    m_idleSeenAtMs = m_clock->monotonicMs();
                    m_idleSeenMs = idleMs;
                }
            } else if (m_pausedByIdle && !*idle) {
                // The first input, or the option turned off: counting goes on from the total
                // saved at the pause, unless a screen saver that pauses counting is still up
                // (a lock screen taking its password), which then holds the pause.
                if (m_options.value(Option::cbPauseScreenSaver) && IsScreenSaverRunning()) {
                    m_pausedBySaver = true;
                } else {
                    Start();
                    // The input came up to a reading of the probe before this tick: counting
                    // starts at it. A longer idle time (the option's minutes raised during the
                    // pause) is silence, and not counted.
                    if (m_workRunning && idleMs <= ResumeLagMs)
                        m_baseMonotonicMs -= idleMs;
                }
                m_pausedByIdle = false;
            }
        }
        // With the pause option off the screen saver never pauses counting; a pause that
        // is still pending when it is turned off ends as if the saver had gone.
        if (m_options.value(Option::cbPauseScreenSaver) && IsScreenSaverRunning()) {
            if (m_workRunning) {
                m_pausedBySaver = true;
                stopForPause();
            }
        } else {
            if (!m_workRunning && m_pausedBySaver) {
                // A saver gone without input (a silence still past the idle time) leaves an
                // idle pause, which the first input ends.
                if (idle.value_or(false))
                    m_pausedByIdle = true;
                else
                    Start();
            }
            m_pausedBySaver = false;
        }
    } catch (...) {
        // The checks never show a box: the next tick, half a second later, tries again.
    }
}

std::optional<bool> WorkingTimeCounter::idleState(qint64& idleMs) const
{
    if (!m_options.value(Option::cbPauseIdle))
        return false;
    const std::optional<qint64> ms = m_idle ? m_idle->idleMs() : std::nullopt;
    if (!ms)
        return std::nullopt;
    idleMs = *ms;
    return *ms >= qint64(m_options.value(Option::edPauseIdle)) * 60000;
}

void WorkingTimeCounter::pauseForIdle(qint64 idleMs)
{
    // The silence is taken off by moving the base forward: the running total is then the
    // total at the last input, never less than the total counting started from.
    const qint64 now = m_clock->monotonicMs();
    // The idle counter also runs while the system sleeps, the monotonic clock does not: the
    // silence on the monotonic clock is the time since the last reading that saw input
    // recently, plus that reading's idle time.
    if (m_idleSeenAtMs >= 0 && m_idleSeenAtMs >= m_baseMonotonicMs)
        idleMs = std::min(idleMs, now - m_idleSeenAtMs + m_idleSeenMs);
    m_baseMonotonicMs = std::min(now, m_baseMonotonicMs + std::max<qint64>(idleMs, 0));
    m_pausedByIdle = true;
    stopForPause();
}

void WorkingTimeCounter::stopForPause()
{
    // The total stays in the in-memory log (SaveWorkingTime writes it there before saving),
    // where a reload keeps it, and the next save that succeeds stores it: the retry on the
    // save interval, a save of the next counting run, or closing.
    QString failure;
    try {
        SaveWorkingTime(true);
    } catch (const std::exception& e) {
        failure = errorText(e);
    }
    m_workRunning = false;
    m_unsavedTicks = 0;
    if (onStopped)
        onStopped();
    if (onStateChanged)
        onStateChanged();
    if (!failure.isEmpty())
        reportTickError(TickPart::Save, failure);
}

void WorkingTimeCounter::runPart(TickPart part, const std::function<void()>& work)
{
    if (!onTickError) {
        work();
        return;
    }
    try {
        work();
    } catch (const std::exception& e) {
        onTickError(part, errorText(e));
    } catch (...) {
        onTickError(part, QCoreApplication::translate("Errors", "Unknown error"));
    }
}

void WorkingTimeCounter::reportTickError(TickPart part, const QString& message)
{
    if (!onTickError)
        throw HvError(message);
    onTickError(part, message);
}

void WorkingTimeCounter::saveAtClose()
{
    try {
        SaveWorkingTime(true);
        // Stopped by a pause whose save failed: that count is only in memory.
        if (sl.hasUnsavedWrites()) {
            sl.save(m_logFileName);
            saved();
        }
    } catch (const std::exception& e) {
        const QString error = errorText(e);
        if (m_unsaved.isEmpty() || m_recoveryFileName.isEmpty())
            throw;
        try {
            RecoveryFile(m_recoveryFileName).keep(m_logFileName, m_unsaved, error);
        } catch (const std::exception& k) {
            throw HvError(QCoreApplication::translate(
                "Errors", "%1; the time counted since the last save is lost: %2")
                              .arg(error, errorText(k)));
        }
        throw HvError(QCoreApplication::translate("Errors",
            "%1; the time counted is kept in %2 and is saved at the "
            "next start")
                          .arg(error, m_recoveryFileName));
    }
}

void WorkingTimeCounter::remember(const PendingTotal& total)
{
    // The latest total of a day is the one to keep: it only grows while the day is counted.
    for (PendingTotal& known : m_unsaved) {
        if (known.key.compare(total.key, Qt::CaseInsensitive) == 0) {
            known = total;
            return;
        }
    }
    m_unsaved.append(total);
}

void WorkingTimeCounter::saved()
{
    if (!sl.hasUnsavedWrites()) {
        m_unsaved.clear();
        if (m_recoveryPending)
            finishRecovery();
    }
    if (onSaved)
        onSaved();
}

void WorkingTimeCounter::recoverPending()
{
    if (m_recoveryFileName.isEmpty())
        return;
    const RecoveryFile file(m_recoveryFileName);
    const RecoveryFile::Content content = file.read();
    if (!content.problem.isEmpty()) {
        file.moveAside();
        if (onRecovered)
            onRecovered(content.problem);
        return;
    }
    if (content.totals.isEmpty() && content.closeError.isEmpty()) {
        file.remove();
        return;
    }
    m_recovered = applyPendingTotals(sl, content.totals);
    m_recoveryCloseError = content.closeError;
    m_recoveryPending = true;
    for (const RecoveredTotal& r : m_recovered) {
        if (r.problem.isEmpty() && r.addedMs > 0)
            remember(r.total);
    }
    if (!sl.hasUnsavedWrites()) {
        finishRecovery(); // every stored total was as large already
        return;
    }
    try {
        sl.save(m_logFileName);
        saved();
    } catch (const std::exception&) {
        // The totals wait in the log in memory and in the file; the next save that succeeds
        // (on the save interval, at Stop or at close) stores them and tells the user.
    }
}

void WorkingTimeCounter::finishRecovery()
{
    m_recoveryPending = false;
    RecoveryFile(m_recoveryFileName).remove();
    const QString message = recoveryMessage(m_recovered, m_recoveryCloseError);
    m_recovered.clear();
    m_recoveryCloseError.clear();
    if (!message.isEmpty() && onRecovered)
        onRecovered(message);
}

bool WorkingTimeCounter::IsScreenSaverRunning() const
{
    return m_screenSaver && m_screenSaver->isRunning();
}
