/*
 * Works out when a count-down or an alarm ends and tells on each tick how much is left. The end is
 * kept as a moment, in days and fractions of a day, and a running tick subtracts the clock from
 * it, so late ticks add no error. CountDown::Start() sets the end and the Running phase, tick()
 * moves on to TimeOver once the end is reached, and Stop() leaves either phase.
 */
#include "core/countdown.h"

#include "core/localetexts.h"
#include "core/services.h"

#include <QCoreApplication>
#include <limits>

namespace hv {

std::optional<int> readWholeNumber(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))) {
        negative = t.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i == t.size())
        return std::nullopt;
    // Accumulated as a negative number, so that the int range's lower end fits too.
    qint64 value = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 - (c - u'0');
        // Tested after each digit, so a text of any length is refused before the qint64 could
        // overflow.
        if (value < qint64(std::numeric_limits<int>::min()))
            return std::nullopt;
    }
    // "2147483648" fits while negative and is refused here; with a minus sign it is valid.
    if (!negative) {
        value = -value;
        if (value > std::numeric_limits<int>::max())
            return std::nullopt;
    }
    return int(value);
}

std::optional<TDateTime> countDownEnd(const QString& minutesText, const QDateTime& now)
{
    const std::optional<int> minutes = readWholeNumber(minutesText);
    if (!minutes || *minutes < 0 || *minutes > MaxCountDownMinutes)
        return std::nullopt;
    // The divisor is a double: 90 minutes add 0.0625 of a day, where whole-number division would
    // add nothing.
    return toDateTime(now) + *minutes / 1440.0;
}

std::optional<TDateTime> alarmEnd(
    const QString& hourText, const QString& minuteText, const QDateTime& now)
{
    const std::optional<int> hour = readWholeNumber(hourText);
    if (!hour || *hour < 0 || *hour > 23)
        return std::nullopt;
    const std::optional<int> minute = readWholeNumber(minuteText);
    if (!minute || *minute < 0 || *minute > 59)
        return std::nullopt;
    const QTime current = now.time();
    TDateTime end = fromDate(now.date()) + (*hour * 60 + *minute) / 1440.0;
    // Seconds are left out, so the current minute counts as past: at 14:30:20 an alarm for 14:30
    // is tomorrow's, one for 14:31 is 40 seconds away.
    if (*hour < current.hour() || (*hour == current.hour() && *minute <= current.minute()))
        end += 1;
    return end;
}

QString remainingText(TDateTime end, const QDateTime& now, const QLocale& locale)
{
    const TDateTime remaining = end - toDateTime(now);
    return timeText(remaining > 0 ? remaining : 0, locale);
}

QString countDownTrayHint(bool workRunning, const QString& user, const QString& dayTotal,
    const QString& comment, const QString& remaining)
{
    QString hint;
    if (workRunning)
        hint = user + QLatin1Char(' ') + dayTotal;
    hint += QStringLiteral("    ");
    if (comment.isEmpty())
        hint += QCoreApplication::translate("CountDown", "Count Down: %1").arg(remaining);
    else
        hint += comment + QLatin1Char(' ') + remaining;
    return hint;
}

// Given its own last result each time, it answers with the text and an empty string in turn.
QString blinkText(const QString& shown, const QString& comment)
{
    if (!shown.isEmpty())
        return QString();
    return comment.isEmpty() ? QCoreApplication::translate("CountDown", "Time is over.") : comment;
}

} // namespace hv

CountDown::CountDown(Clock* clock, Beeper* beeper)
    : m_clock(clock)
    , m_beeper(beeper)
{
}

// The answer changes with the phase, so ask again after Start() and after a tick with timeUp.
int CountDown::tickInterval() const
{
    return m_phase == Phase::TimeOver ? TimeOverInterval : RunningInterval;
}

bool CountDown::inputComplete(
    const QString& minutesText, const QString& hourText, const QString& minuteText)
{
    // Only emptiness is tested; an unreadable text gets through and is refused by Start().
    return !minutesText.isEmpty() || (!hourText.isEmpty() && !minuteText.isEmpty());
}

bool CountDown::Start(
    const QString& minutesText, const QString& hourText, const QString& minuteText)
{
    const QDateTime now = m_clock->now();
    const std::optional<TDateTime> end = !minutesText.isEmpty()
        ? hv::countDownEnd(minutesText, now)
        : hv::alarmEnd(hourText, minuteText, now);
    // A refusal leaves m_end and m_phase alone, so a count already running goes on.
    if (!end) {
        if (m_beeper)
            m_beeper->errorSound();
        return false;
    }
    m_end = *end;
    m_phase = Phase::Running;
    return true;
}

CountDown::Tick CountDown::tick()
{
    Tick result;
    if (m_phase == Phase::Running) {
        // One reading of the clock: the text shown and the end test agree.
        const QDateTime now = m_clock->now();
        result.remaining = hv::remainingText(m_end, now);
        // The phase changes together with timeUp, so one tick per count reports it; the beeps
        // begin with the next.
        if (m_end - hv::toDateTime(now) <= 0) {
            m_phase = Phase::TimeOver;
            result.timeUp = true;
        }
    } else {
        // A tick that does not count down comes after the time was up.
        if (m_beeper)
            m_beeper->simpleBeep();
    }
    return result;
}

// m_end keeps its old value, which is read only while Running. A tick after this would beep, so
// the caller has to end its ticks too.
void CountDown::Stop() { m_phase = Phase::Stopped; }
