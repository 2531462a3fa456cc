/*
 * Carries out command-line requests without a window and turns each outcome into an exit status. A
 * report settles its user, date range and log in that order and stops with an error line at the
 * first that fails, so nothing reaches standard output before all three are settled. Requests to a
 * running copy go over D-Bus, and one flag and one error string, filled in by the switch, decide
 * the status after it. Errors go to standard error, which leaves standard output to the CSV and
 * the status text.
 */
#include "app/commands.h"

#include "core/formstorage.h"
#include "core/hverror.h"
#include "core/settings.h"
#include "core/statistics.h"
#include "core/statisticsexport.h"
#include "core/timelog.h"
#include "core/workcontrol.h"
#include "forms/main.h"
#include "platform/dbuscontrol.h"
#include "platform/logonname_posix.h"
#include "platform/qsettingsstore.h"

#include <QFileInfo>
#include <cstdio>

namespace Commands {

namespace {

    void printLine(std::FILE* stream, const QString& text)
    {
        const QByteArray bytes = (text + QLatin1Char('\n')).toLocal8Bit();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
        std::fflush(stream);
    }

    // The calendar rows of the statistics window: "Sun - Sat" unless "Mon - Sun" was chosen
    // there.
    WeekLayout storedWeekLayout()
    {
        QSettingsStore store;
        FormStorage storage(
            &store, Settings::sectionStatistic, /*active=*/true, /*hasPosition=*/false);
        // Holds the default until the setter bound below replaces it, so the bind must come before
        // RestoreStorage and the return after it.
        bool sunSat = settingDefault(Settings::rbAmer);
        storage.bind(
            Settings::rbAmer, [&] { return sunSat; }, [&](bool v) { sunSat = v; });
        storage.RestoreStorage();
        return sunSat ? WeekLayout::SunSat : WeekLayout::MonSun;
    }

} // namespace

void printError(const QString& message)
{
    printLine(stderr, QStringLiteral("hourvane: ") + message);
}

int report(const CommandLine::Command& command, const QString& executablePath)
{
    QString user = command.user;
    if (user.isEmpty()) {
        user = PosixLogonName().logonName();
        if (user.isEmpty()) {
            printError(QStringLiteral("the logged-on user's name is not known; give --user"));
            return CommandLine::ExitFailed;
        }
    }
    // The statistics window's week: the last 7 days up to the last day.
    const QDate today = QDate::currentDate();
    const QDate last = command.to.isValid() ? command.to : today;
    // Both ends count: with --to 2024-03-10 and no --from, first is 2024-03-04, seven days in all.
    const QDate first = command.from.isValid() ? command.from : last.addDays(-6);
    if (first > last) {
        printError(
            QStringLiteral("--from %1 is after today; give --to").arg(first.toString(Qt::ISODate)));
        return CommandLine::ExitUsage;
    }
    const QString logPath = command.log.isEmpty() ? TformHourvane::timeLogPathFor(executablePath)
                                                  : QFileInfo(command.log).absoluteFilePath();
    TimeLog log;
    try {
        // Thrown into the catch below, so a missing log ends like a failed load: one error line
        // and ExitFailed.
        if (!QFileInfo::exists(logPath))
            throw HvError(QStringLiteral("there is no time log at %1").arg(logPath));
        log.load(logPath);
    } catch (const std::exception& e) {
        printError(errorText(e));
        return CommandLine::ExitFailed;
    }
    const Statistics::Recomputation period = Statistics::RecomputeRange(first, last,
        storedWeekLayout(), user, [&log](const QString& key) { return log.readValue(key); });
    const QByteArray csv = StatisticsExport::csv(period, user);
    std::fwrite(csv.constData(), 1, size_t(csv.size()), stdout);
    return std::fflush(stdout) == 0 ? CommandLine::ExitOk : CommandLine::ExitFailed;
}

int toRunningCopy(const CommandLine::Command& command, const QDBusConnection& bus)
{
    using CommandLine::Action;
    QString error;
    bool answered = false;
    switch (command.action) {
    case Action::Stop:
        answered = HourvaneClient::stop(bus, &error);
        break;
    case Action::Show:
        answered = HourvaneClient::show(bus, &error);
        break;
    case Action::Start:
        answered = HourvaneClient::start(bus, command.name, &error);
        break;
    case Action::Toggle: {
        WorkControl::Status status;
        answered = HourvaneClient::status(bus, &status, &error);
        if (answered) {
            // This second answer replaces the first, so a status reply alone does not make a
            // Toggle succeed. Any state other than Counting leads to a start, with an empty name.
            answered = status.state == WorkControl::State::Counting
                ? HourvaneClient::stop(bus, &error)
                : HourvaneClient::start(bus, QString(), &error);
        }
        break;
    }
    case Action::Status: {
        WorkControl::Status status;
        answered = HourvaneClient::status(bus, &status, &error);
        if (answered)
            printLine(stdout, command.json ? WorkStatus::json(status) : WorkStatus::text(status));
        break;
    }
    // Actions not meant for a running copy end here without touching the bus.
    default:
        return CommandLine::ExitUsage;
    }
    if (answered)
        return CommandLine::ExitOk;
    // An error text means the call failed; an empty one is taken as no copy running. A Start that
    // failed with a text therefore returns ExitFailed, not -1, and the caller does not start a
    // copy.
    if (!error.isEmpty()) {
        printError(withFullStop(error));
        return CommandLine::ExitFailed;
    }
    if (command.action == Action::Start || command.action == Action::Toggle)
        return -1;
    printError(QStringLiteral("not running"));
    return CommandLine::ExitNotRunning;
}

} // namespace Commands
