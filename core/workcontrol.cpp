/*
 * Renders a work status as one tab-separated line or as compact JSON, and maps states to words and
 * back. Both forms take the state word from stateName and the time from durationText, so they
 * agree.
 */
#include "core/workcontrol.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace WorkStatus {

QString stateName(WorkControl::State state)
{
    switch (state) {
    case WorkControl::State::Counting:
        return QStringLiteral("counting");
    case WorkControl::State::Paused:
        return QStringLiteral("paused");
    case WorkControl::State::Stopped:
        break;
    }
    return QStringLiteral("stopped");
}

bool stateFromName(const QString& name, WorkControl::State* state)
{
    // Names must match exactly, including case; without a match *state stays untouched. A new
    // state must be added to this list to be readable.
    for (const auto s :
        { WorkControl::State::Stopped, WorkControl::State::Counting, WorkControl::State::Paused }) {
        if (name == stateName(s)) {
            *state = s;
            return true;
        }
    }
    return false;
}

QString durationText(qint64 seconds)
{
    // The sign is taken off first, as division would otherwise put a minus into several parts:
    // -3725 gives "-1:02:05". Hours do not wrap at a day, so 90000 gives "25:00:00".
    const QString sign = seconds < 0 ? QStringLiteral("-") : QString();
    seconds = qAbs(seconds);
    return sign
        + QStringLiteral("%1:%2:%3")
              .arg(seconds / 3600)
              .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
              .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString text(const WorkControl::Status& status)
{
    return status.user + QLatin1Char('\t') + stateName(status.state) + QLatin1Char('\t')
        + durationText(status.todaySeconds);
}

QString json(const WorkControl::Status& status)
{
    const QJsonObject object {
        { QStringLiteral("user"), status.user },
        { QStringLiteral("state"), stateName(status.state) },
        { QStringLiteral("counting"), status.state == WorkControl::State::Counting },
        { QStringLiteral("today"), durationText(status.todaySeconds) },
        { QStringLiteral("todaySeconds"), status.todaySeconds },
    };
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace WorkStatus
