/*
 * Decides which reminder a moment of the day calls for, then whether it must wait and what sound
 * goes with it. reminderToFire reduces the day's total to whole seconds and leaves the choice to
 * reminderDue. ReminderHold keeps one reminder back between its due and release calls, while
 * SoundFilePlayer remembers whether the player was ever used.
 */
#include "core/reminders.h"

#include "core/services.h"

#include <QFileInfo>
#include <cmath>
#include <utility>

namespace hv {

qint64 dayElapsedSeconds(TDateTime total)
{
    constexpr qint64 msPerDay = 86400000;
    qint64 ms = roundToMs(total) % msPerDay;
    // The remainder keeps the sign of the total, so a negative one is moved up into the day: -1000
    // ms becomes 86399000 ms.
    if (ms < 0)
        ms += msPerDay;
    return ms / 1000;
}

Reminder reminderDue(qint64 elapsedSeconds, const ReminderOptions& options)
{
    const qint64 e = elapsedSeconds;
    Reminder chosen = Reminder::None;
    if (options.remindEvery) {
        const qint64 p = qint64(options.everyMinutes) * 60;
        // Zero is a multiple of every step, so e > 0 keeps a day without counted time from
        // starting with a break.
        if (p > 0 && e > 0 && e % p == 0)
            chosen = Reminder::Break;
    }
    if (options.remindDone) {
        const qint64 l = qint64(options.doneHours) * 3600;
        if (e == l) {
            chosen = Reminder::DailyLimit;
        } else if (options.doneAgain && e > l) {
            // With a limit of 6 hours and a step of 10 minutes, this repeats at 22200 s, 22800 s
            // and so on.
            const qint64 r = qint64(options.againMinutes) * 60;
            if (r > 0 && (e - l) % r == 0)
                chosen = Reminder::DailyLimit;
        }
    }
    return chosen;
}

Reminder reminderToFire(TDateTime total, double secondsSinceSave, const ReminderOptions& options)
{
    if (std::floor(secondsSinceSave) != secondsSinceSave)
        return Reminder::None;
    return reminderDue(dayElapsedSeconds(total), options);
}

QString soundFileName(const QString& setting)
{
    QString name = setting;
    if (name.startsWith(QLatin1Char('"')))
        name.remove(0, 1);
    if (name.endsWith(QLatin1Char('"')))
        name.chop(1);
    return name;
}

} // namespace hv

void SoundFilePlayer::play(const QString& setting)
{
    const QString name = hv::soundFileName(setting);
    if (name.isEmpty() || !QFileInfo(name).isFile())
        return;
    // Set before playing, so that stop() reaches the player even when play() throws.
    m_given = true;
    if (m_player)
        m_player->play(name);
}

void SoundFilePlayer::stop()
{
    if (m_given && m_player)
        m_player->stop();
}

Reminder ReminderHold::due(Reminder reminder, bool holdOption)
{
    if (reminder == Reminder::None || !holdOption || !m_watch || !m_watch->otherWindowFullScreen())
        return reminder;
    m_held = reminder;
    return Reminder::None;
}

Reminder ReminderHold::release(bool holdOption)
{
    if (m_held == Reminder::None)
        return Reminder::None;
    if (holdOption && m_watch && m_watch->otherWindowFullScreen())
        return Reminder::None;
    return std::exchange(m_held, Reminder::None);
}
