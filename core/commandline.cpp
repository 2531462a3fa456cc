/*
 * Turns the program's arguments into one Command and reports problems as a value, without printing
 * or exiting itself. parse() declares the options, lets Qt split the arguments, then applies the
 * rules Qt does not know: one command at a time, and options such as --json or --from only beside
 * the command they belong to. The first check that fails decides the answer, and every failure
 * leaves through the same lambda as an Error with one line of text.
 */
#include "core/commandline.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <utility>

namespace CommandLine {

namespace {

    QString errorLine(const QString& message)
    {
        return QStringLiteral("hourvane: %1 (see hourvane --help)").arg(message);
    }

    // A calendar date written YYYY-MM-DD; invalid for anything else.
    QDate isoDate(const QString& text)
    {
        // The pattern settles the written form, the conversion whether such a day exists: 2024-2-3
        // fails here, while 2024-02-30 matches and comes back invalid from fromString().
        static const QRegularExpression form(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
        if (!form.match(text).hasMatch())
            return QDate();
        return QDate::fromString(text, Qt::ISODate);
    }

} // namespace

// A syntax error is found before help is looked at, so --help beside an unknown option is an
// Error, while --help beside --stop is Help. With no arguments the action stays Run.
Command parse(const QStringList& arguments, const QString& version)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Counts your working time per day. Without options it starts the program, or brings "
        "the running one to the front. The commands below go to the running copy of this "
        "session; --report needs none."));
    const QCommandLineOption help({ QStringLiteral("h"), QStringLiteral("help") },
        QStringLiteral("Show this help and exit."));
    const QCommandLineOption versionOption({ QStringLiteral("v"), QStringLiteral("version") },
        QStringLiteral("Show the version and exit."));
    const QCommandLineOption start(QStringLiteral("start"),
        QStringLiteral("Start counting NAME, or the name in the user field; starts the program "
                       "first when it is not running."));
    const QCommandLineOption stop(QStringLiteral("stop"), QStringLiteral("Stop counting."));
    const QCommandLineOption toggle(QStringLiteral("toggle"),
        QStringLiteral("Stop when counting, start otherwise (as --start when the program is "
                       "not running)."));
    const QCommandLineOption show(
        QStringLiteral("show"), QStringLiteral("Bring the running program's window to the front."));
    const QCommandLineOption status(QStringLiteral("status"),
        QStringLiteral("Print the user, the state (counting, stopped or paused) and today's "
                       "total (H:MM:SS), separated by tabs."));
    const QCommandLineOption json(
        QStringLiteral("json"), QStringLiteral("With --status: print one JSON object."));
    const QCommandLineOption report(QStringLiteral("report"),
        QStringLiteral("Print the statistics of a period as CSV, as the statistics window "
                       "exports them (default: its week, the last 7 days)."));
    // The third argument, the value's name, is what makes an option take a value; those without
    // one are plain flags.
    const QCommandLineOption user(QStringLiteral("user"),
        QStringLiteral("With --report: the user (default: the logged-on user)."),
        QStringLiteral("NAME"));
    const QCommandLineOption from(QStringLiteral("from"),
        QStringLiteral("With --report: the first day of the period."),
        QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption to(QStringLiteral("to"),
        QStringLiteral("With --report: the last day of the period (default: today)."),
        QStringLiteral("YYYY-MM-DD"));
    const QCommandLineOption log(QStringLiteral("log"),
        QStringLiteral("With --report: the time log to read (default: the program's own)."),
        QStringLiteral("FILE"));
    for (const QCommandLineOption* option : { &help, &versionOption, &start, &stop, &toggle, &show,
             &status, &json, &report, &user, &from, &to, &log })
        parser.addOption(*option);
    // This only feeds the help text. Qt does not limit the number of names, so they are counted
    // further down.
    parser.addPositionalArgument(QStringLiteral("NAME"),
        QStringLiteral("With --start: the user to count."), QStringLiteral("[NAME]"));

    Command command;
    // Starts from a fresh Command, because fields may already be filled: with --start --stop the
    // action is Start by the time the clash is found.
    const auto fail = [&command](const QString& message) {
        command = Command();
        command.action = Action::Error;
        command.text = errorLine(message);
        return command;
    };
    if (!parser.parse(arguments)) {
        QString message = parser.errorText();
        // The full stop goes because errorLine() carries on after the message: "Unknown option
        // 'x'." becomes "hourvane: Unknown option 'x' (see hourvane --help)".
        if (message.endsWith(QLatin1Char('.')))
            message.chop(1);
        return fail(message.replace(QLatin1Char('\n'), QLatin1Char(' ')));
    }
    if (parser.isSet(help)) {
        command.action = Action::Help;
        QString text = parser.helpText();
        // Qt names the executable as it was called; the usage names the command.
        text.replace(
            0, text.indexOf(QLatin1Char('\n')), QStringLiteral("Usage: hourvane [options] [NAME]"));
        command.text = text;
        return command;
    }
    if (parser.isSet(versionOption)) {
        command.action = Action::Version;
        command.text = QStringLiteral("hourvane ") + version;
        return command;
    }

    const std::pair<const QCommandLineOption*, Action> commands[]
        = { { &start, Action::Start }, { &stop, Action::Stop }, { &toggle, Action::Toggle },
              { &show, Action::Show }, { &status, Action::Status }, { &report, Action::Report } };
    QString chosen;
    // The table's order counts, not that of the arguments: --stop --start is also reported as
    // "--start and --stop cannot be given together".
    for (const auto& [option, action] : commands) {
        if (!parser.isSet(*option))
            continue;
        const QString name = QStringLiteral("--") + option->names().constFirst();
        if (!chosen.isEmpty())
            return fail(QStringLiteral("%1 and %2 cannot be given together").arg(chosen, name));
        // isSet() is true however often an option occurs; optionNames() lists the repeats too.
        if (parser.optionNames().count(option->names().constFirst()) > 1)
            return fail(QStringLiteral("%1 is given twice").arg(name));
        chosen = name;
        command.action = action;
    }

    const QStringList positional = parser.positionalArguments();
    // One name is taken, and only with --start. Otherwise the first argument too many is named:
    // 'B' for --start A B, 'A' for --stop A.
    if (command.action == Action::Start && positional.size() == 1)
        command.name = positional.constFirst();
    else if (!positional.isEmpty())
        return fail(QStringLiteral("unexpected argument '%1'")
                        .arg(positional.value(command.action == Action::Start ? 1 : 0)));

    if (parser.isSet(json) && command.action != Action::Status)
        return fail(QStringLiteral("--json goes with --status"));
    for (const QCommandLineOption* option : { &user, &from, &to, &log }) {
        if (!parser.isSet(*option))
            continue;
        const QString name = QStringLiteral("--") + option->names().constFirst();
        if (command.action != Action::Report)
            return fail(QStringLiteral("%1 goes with --report").arg(name));
        // value() would quietly take the last of several.
        if (parser.values(*option).size() > 1)
            return fail(QStringLiteral("%1 is given twice").arg(name));
        // --user= counts as set but has no text, and an empty field in Command means "not given".
        if (parser.value(*option).isEmpty())
            return fail(QStringLiteral("%1 needs a value").arg(name));
    }
    command.json = parser.isSet(json);
    if (command.action == Action::Report) {
        command.user = parser.value(user);
        command.log = parser.value(log);
        // Each option is paired with the field it fills. An absent one leaves its date invalid; no
        // default is put in here.
        for (auto [option, date] :
            { std::pair(&from, &command.from), std::pair(&to, &command.to) }) {
            if (!parser.isSet(*option))
                continue;
            *date = isoDate(parser.value(*option));
            if (!date->isValid())
                return fail(QStringLiteral("bad date '%1' for --%2 (YYYY-MM-DD)")
                                .arg(parser.value(*option), option->names().constFirst()));
        }
        // Equal dates pass and make a period of one day.
        if (command.from.isValid() && command.to.isValid() && command.from > command.to)
            return fail(
                QStringLiteral("--from %1 is after --to %2")
                    .arg(command.from.toString(Qt::ISODate), command.to.toString(Qt::ISODate)));
    }
    return command;
}

} // namespace CommandLine
