#include "forms/maincontrol.h"

#include "core/datetime.h"
#include "core/hverror.h"
#include "core/localetexts.h"
#include "core/statistics.h"
#include "forms/errorbox.h"
#include "forms/main.h"
#include "forms/workingtimepanel.h"

MainWindowControl::MainWindowControl(TformHourvane* window)
    : m_window(window)
{
    m_window->workingTime().counter().onStateChanged = [this] {
        if (onStatusChanged)
            onStatusChanged();
    };
    connect(m_window, &TformHourvane::firstActivationDone, this,
        &MainWindowControl::runPendingStart, Qt::QueuedConnection);
}

void MainWindowControl::start(const QString& user)
{
    if (m_window->FirstActivation) {
        // The first activation sets the field to the logon name and loads the log.
        m_startPending = true;
        m_pendingUser = user;
        return;
    }
    startNow(user);
}

void MainWindowControl::startNow(const QString& user)
{
    WorkingTimePanel& work = m_window->workingTime();
    const WorkingTimeCounter& counter = work.counter();
    const QString before = work.user();
    if (!user.isEmpty() && user != before) {
        if (counter.WorkRunning())
            throw HvError(QStringLiteral("Counting for \"%1\"; stop it first").arg(before));
        // As typed into the field: the field's change loads the user's day.
        work.setUser(user);
    }
    if (counter.WorkRunning())
        return;
    // The Start button is disabled without a name.
    if (work.user().isEmpty())
        throw HvError(QStringLiteral("No user name to start counting"));
    try {
        work.btStartClick();
    } catch (...) {
        // A refused request from outside leaves the field as the user left it.
        if (!counter.WorkRunning())
            work.setUser(before);
        throw;
    }
}

void MainWindowControl::runPendingStart()
{
    if (!m_startPending)
        return;
    m_startPending = false;
    // Nobody waits for an answer any more: a refusal is shown as the button shows it, in a
    // box that does not hold up the start.
    runGuardedTimer(QStringLiteral("command"), [this] { startNow(m_pendingUser); });
}

void MainWindowControl::stop()
{
    WorkingTimeCounter& counter = m_window->workingTime().counter();
    if ((counter.PausedBySaver() || counter.PausedByIdle()) && !counter.WorkRunning()) {
        // Paused, the window's Stop is disabled, and counting would go on when the screen
        // saver ends or input comes. A Stop asked for now means stopped: the pause's save is done
        // already.
        counter.reset();
        if (onStatusChanged)
            onStatusChanged();
        return;
    }
    m_window->workingTime().btStopClick();
}

void MainWindowControl::show() { m_window->mnRestoreClick(); }

WorkControl::Status MainWindowControl::status() const
{
    const WorkingTimeCounter& counter = m_window->workingTime().counter();
    Status status;
    status.user = counter.user();
    if (counter.WorkRunning()) {
        status.state = State::Counting;
        status.todaySeconds = Statistics::wholeSeconds(counter.RunningTotal());
        return status;
    }
    status.state
        = counter.PausedBySaver() || counter.PausedByIdle() ? State::Paused : State::Stopped;
    if (status.user.isEmpty() || !m_window->services().clock)
        return status;
    // Stopped: the day's line as this copy last wrote or read it.
    const TDateTime today = hv::toDateTime(m_window->services().clock->now());
    const QString value = counter.sl.readValue(hv::dayKey(status.user, today));
    try {
        if (!value.isEmpty())
            status.todaySeconds = Statistics::wholeSeconds(hv::parseTimeText(value));
    } catch (const HvError&) {
        // A stored value that is not a time counts nothing, as in the statistics.
    }
    return status;
}
