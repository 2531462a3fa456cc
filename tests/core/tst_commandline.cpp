/*
 * Runs the command line parser and the status formatter against tables of inputs and complete
 * expected outputs. Each data slot fills a table, and the slot of the same name without the suffix
 * runs once per row, reading the columns by name. A parsed command is flattened to one string, so
 * a row states its fields in a single column. The help text is checked only for its parts.
 */
#include "core/commandline.h"
#include "core/workcontrol.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using CommandLine::Action;

// Makes the enum known to Qt's meta-type system, which addColumn<Action> and QFETCH need. The
// macro has to stand at global scope, ahead of those uses.
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void helpNamesEveryOption();
    void statusTexts_data();
    void statusTexts();
};

// Accepted lines come first, with exit status 0, then the refused ones, with status 2. Refusals
// are compared as whole messages, prefix and help pointer included.
void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("exitStatus");
    // Error: the one line; Version: the text; otherwise "name|json|user|from|to|log".
    QTest::addColumn<QString>("expected");

    // The parameter types let a row write its arguments as a plain braced list. The values must be
    // streamed in the order the columns were added.
    const auto row = [](const char* name, QStringList arguments, Action action, int exitStatus,
                         const QString& expected) {
        QTest::newRow(name) << arguments << action << exitStatus << expected;
    };
    // Six fields make five bars: an empty name, 0 for json, then user, from, to and log, all
    // empty. An unset date prints as nothing because toString() of an invalid QDate is an empty
    // string.
    const QString none = QStringLiteral("|0||||");
    row("no arguments", {}, Action::Run, 0, none);
    row("version", { "--version" }, Action::Version, 0, QStringLiteral("hourvane 1.2"));
    row("version, short", { "-v" }, Action::Version, 0, QStringLiteral("hourvane 1.2"));
    // Help is chosen although a command is given too. The expected text stays empty, as parse()
    // does not compare it for Help.
    row("help wins over a command", { "--stop", "--help" }, Action::Help, 0, QString());
    row("start", { "--start" }, Action::Start, 0, none);
    row("start a name", { "--start", "Ann Lee" }, Action::Start, 0,
        QStringLiteral("Ann Lee|0||||"));
    row("start, the name first", { "Ann", "--start" }, Action::Start, 0,
        QStringLiteral("Ann|0||||"));
    row("stop", { "--stop" }, Action::Stop, 0, none);
    row("toggle", { "--toggle" }, Action::Toggle, 0, none);
    row("show", { "--show" }, Action::Show, 0, none);
    row("status", { "--status" }, Action::Status, 0, none);
    row("status as JSON", { "--status", "--json" }, Action::Status, 0, QStringLiteral("|1||||"));
    row("report", { "--report" }, Action::Report, 0, none);
    row("report with every option",
        { "--report", "--user", "ann", "--from", "2026-02-27", "--to=2026-03-01", "--log",
            "/tmp/x.txt" },
        Action::Report, 0, QStringLiteral("|0|ann|2026-02-27|2026-03-01|/tmp/x.txt"));
    // 2024 is a leap year, so 29 February exists. Equal dates make a valid period of one day; only
    // a start later than the end is refused.
    row("report of one day", { "--report", "--from", "2024-02-29", "--to", "2024-02-29" },
        Action::Report, 0, QStringLiteral("|0||2024-02-29|2024-02-29|"));

    row("unknown option", { "--frobnicate" }, Action::Error, 2,
        QStringLiteral("hourvane: Unknown option 'frobnicate' (see hourvane --help)"));
    row("unknown short option", { "-x" }, Action::Error, 2,
        QStringLiteral("hourvane: Unknown option 'x' (see hourvane --help)"));
    row("a value for a flag", { "--stop=now" }, Action::Error, 2,
        QStringLiteral("hourvane: Unexpected value after '--stop' (see hourvane --help)"));
    row("missing value", { "--report", "--user" }, Action::Error, 2,
        QStringLiteral("hourvane: Missing value after '--user' (see hourvane --help)"));
    // An empty string after --log counts as a given value and gets its own message, unlike --user
    // above, where the line ends before a value.
    row("empty value", { "--report", "--log", "" }, Action::Error, 2,
        QStringLiteral("hourvane: --log needs a value (see hourvane --help)"));
    row("a name without --start", { "Ann" }, Action::Error, 2,
        QStringLiteral("hourvane: unexpected argument 'Ann' (see hourvane --help)"));
    row("two names", { "--start", "Ann", "Lee" }, Action::Error, 2,
        QStringLiteral("hourvane: unexpected argument 'Lee' (see hourvane --help)"));
    row("a name for --stop", { "--stop", "Ann" }, Action::Error, 2,
        QStringLiteral("hourvane: unexpected argument 'Ann' (see hourvane --help)"));
    row("two commands", { "--start", "--stop" }, Action::Error, 2,
        QStringLiteral(
            "hourvane: --start and --stop cannot be given together (see hourvane --help)"));
    // Typed as --report --status but named the other way round: the message does not follow the
    // order on the line.
    row("status and report", { "--report", "--status" }, Action::Error, 2,
        QStringLiteral(
            "hourvane: --status and --report cannot be given together (see hourvane --help)"));
    row("a command twice", { "--stop", "--stop" }, Action::Error, 2,
        QStringLiteral("hourvane: --stop is given twice (see hourvane --help)"));
    row("json without status", { "--report", "--json" }, Action::Error, 2,
        QStringLiteral("hourvane: --json goes with --status (see hourvane --help)"));
    row("json alone", { "--json" }, Action::Error, 2,
        QStringLiteral("hourvane: --json goes with --status (see hourvane --help)"));
    row("user without report", { "--status", "--user", "ann" }, Action::Error, 2,
        QStringLiteral("hourvane: --user goes with --report (see hourvane --help)"));
    row("log without report", { "--log", "x.txt" }, Action::Error, 2,
        QStringLiteral("hourvane: --log goes with --report (see hourvane --help)"));
    row("user twice", { "--report", "--user", "a", "--user", "b" }, Action::Error, 2,
        QStringLiteral("hourvane: --user is given twice (see hourvane --help)"));
    row("date not ISO", { "--report", "--from", "1/3/2026" }, Action::Error, 2,
        QStringLiteral(
            "hourvane: bad date '1/3/2026' for --from (YYYY-MM-DD) (see hourvane --help)"));
    // 1 March 2026 exists, but month and day must have two digits each.
    row("date without leading zeros", { "--report", "--to", "2026-3-1" }, Action::Error, 2,
        QStringLiteral(
            "hourvane: bad date '2026-3-1' for --to (YYYY-MM-DD) (see hourvane --help)"));
    // The form is right, but 2026 is not a leap year, so the day does not exist.
    row("no such day", { "--report", "--to", "2026-02-29" }, Action::Error, 2,
        QStringLiteral(
            "hourvane: bad date '2026-02-29' for --to (YYYY-MM-DD) (see hourvane --help)"));
    row("period backwards", { "--report", "--from", "2026-03-02", "--to", "2026-03-01" },
        Action::Error, 2,
        QStringLiteral(
            "hourvane: --from 2026-03-02 is after --to 2026-03-01 (see hourvane --help)"));
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(int, exitStatus);
    QFETCH(QString, expected);

    // Takes the place of argv[0], which the rows leave out. The version passed next is the 1.2
    // that the two version rows expect.
    arguments.prepend(QStringLiteral("/usr/bin/hourvane"));
    const CommandLine::Command command = CommandLine::parse(arguments, QStringLiteral("1.2"));
    QCOMPARE(command.action, action);
    QCOMPARE(command.exitStatus(), exitStatus);
    if (action == Action::Error || action == Action::Version) {
        QCOMPARE(command.text, expected);
        QVERIFY(!command.text.contains(QLatin1Char('\n')));
    } else if (action != Action::Help) {
        // QString::number turns the flag into 0 or 1, so --status --json gives "|1||||".
        const QString got = QStringList { command.name, QString::number(command.json), command.user,
            command.from.toString(Qt::ISODate), command.to.toString(Qt::ISODate), command.log }
                                .join(QLatin1Char('|'));
        QCOMPARE(got, expected);
    }
}

// Uses -h and a relative path, and still expects the bare name hourvane in the usage line. Options
// that take a value are searched together with their placeholder.
void TestCommandLine::helpNamesEveryOption()
{
    const CommandLine::Command command = CommandLine::parse(
        { QStringLiteral("./hourvane"), QStringLiteral("-h") }, QStringLiteral("1"));
    QCOMPARE(command.action, Action::Help);
    QVERIFY2(command.text.startsWith(QLatin1String("Usage: hourvane [options] [NAME]\n")),
        qPrintable(command.text));
    for (const char* option : { "--help", "--version", "--start", "--stop", "--toggle", "--show",
             "--status", "--json", "--report", "--user <NAME>", "--from <YYYY-MM-DD>",
             "--to <YYYY-MM-DD>", "--log <FILE>" })
        QVERIFY2(command.text.contains(QLatin1String(option)), option);
    // Qt's own options are not the program's: the parser runs before the application object.
    QVERIFY(!command.text.contains(QLatin1String("--help-all")));
}

void TestCommandLine::statusTexts_data()
{
    QTest::addColumn<QString>("user");
    // The state travels as int, since only Action is declared as a meta-type here; statusTexts
    // casts it back.
    QTest::addColumn<int>("state");
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("json");

    // 3723 s = 1 * 3600 + 2 * 60 + 3, hence 1:02:03 with the hours unpadded. The JSON is compact
    // with its keys in alphabetical order, so it can be compared as one string.
    QTest::newRow("counting") << QStringLiteral("ann") << int(WorkControl::State::Counting)
                              << qint64(3723) << QStringLiteral("ann\tcounting\t1:02:03")
                              << QStringLiteral("{\"counting\":true,\"state\":\"counting\","
                                                "\"today\":\"1:02:03\",\"todaySeconds\":3723,"
                                                "\"user\":\"ann\"}");
    QTest::newRow("stopped, nothing today")
        << QString() << int(WorkControl::State::Stopped) << qint64(0)
        << QStringLiteral("\tstopped\t0:00:00")
        << QStringLiteral("{\"counting\":false,\"state\":\"stopped\",\"today\":\"0:00:00\","
                          "\"todaySeconds\":0,\"user\":\"\"}");
    // 90061 s = 25 * 3600 + 61: the hours run on past 24 and do not wrap. The quotes are escaped
    // in JSON and left as they are in the tab-separated text.
    QTest::newRow("paused, past a day, a quote in the name")
        << QStringLiteral("Jo \"J\" Smith") << int(WorkControl::State::Paused) << qint64(90061)
        << QStringLiteral("Jo \"J\" Smith\tpaused\t25:01:01")
        << QStringLiteral("{\"counting\":false,\"state\":\"paused\",\"today\":\"25:01:01\","
                          "\"todaySeconds\":90061,\"user\":\"Jo \\\"J\\\" Smith\"}");
}

void TestCommandLine::statusTexts()
{
    QFETCH(QString, user);
    QFETCH(int, state);
    QFETCH(qint64, seconds);
    QFETCH(QString, text);
    QFETCH(QString, json);

    const WorkControl::Status status { user, WorkControl::State(state), seconds };
    QCOMPARE(WorkStatus::text(status), text);
    QCOMPARE(WorkStatus::json(status), json);
    // Preset to Counting so that the stopped and paused rows show that stateFromName really wrote
    // its result. The round trip keeps stateName and stateFromName in step.
    WorkControl::State back = WorkControl::State::Counting;
    QVERIFY(WorkStatus::stateFromName(WorkStatus::stateName(status.state), &back));
    QCOMPARE(back, status.state);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
