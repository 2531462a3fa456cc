// The working-time counter on a fake clock, a fake screen saver and a time log in a
// temporary folder (a folder in the file's place makes its saves fail).

#include "core/hverror.h"
#include "core/localetexts.h"
#include "core/options.h"
#include "core/workingtime.h"
#include "tests/support/fakes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {
const QDate Day1(2026, 3, 11);
const QDate Day2(2026, 3, 12);
}

class TestWorkingTime : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void orderOfOneCountedSecond();
    void saveInterval_data();
    void saveInterval();
    void startAndStop();
    void refusals_data();
    void refusals();
    void dayAttribution_data();
    void dayAttribution();
    void monotonicTotal();
    void screenSaverPause_data();
    void screenSaverPause();
    void failedSaveOnTick();
    void pauseWithAFailedSave();
    void closingStoresACountOnlyInMemory();
    void failedSaveAtStop();
    void idlePause_data();
    void idlePause();
    void openLogCollectsUsers();
    void runAcrossMidnight();
    void runReaching24Hours();
    void clockChangesWhileCounting_data();
    void clockChangesWhileCounting();
    void saveIntervalChangedWhileCounting_data();
    void saveIntervalChangedWhileCounting();
    void screenSaverAcrossMidnight();
    void screenSaverWhileStopped();
    void screenSaverOptionOffDuringPause();
    void pauseWhoseSaveFailsKeepsItsCount_data();
    void pauseWhoseSaveFailsKeepsItsCount();

private:
    void make(const QDateTime& start);
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            clock->advanceMs(500);
            counter->Tick();
        }
    }
    // Ticks through the given seconds (two ticks a second), clocks moving with them.
    void run(int seconds) { tick(seconds * 2); }
    QString logPath() const { return dir->filePath(QStringLiteral("hourvane.txt")); }
    void writeLog(const QByteArray& bytes)
    {
        QFile file(logPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QString key(const QDate& day, const QString& user = QStringLiteral("ann"))
    {
        return hv::dayKey(user, hv::fromDate(day));
    }
    QString stored(const QDate& day) const
    {
        TimeLog log;
        log.load(logPath());
        return log.readValue(key(day));
    }
    // The text the window's status line shows: the last day total or running total handed
    // to the hooks.
    QString shown() const
    {
        for (auto it = events.crbegin(); it != events.crend(); ++it) {
            if (it->startsWith(QLatin1String("day ")))
                return it->mid(4);
            if (it->startsWith(QLatin1String("total ")))
                return it->mid(6);
        }
        return QString();
    }
    bool anyError() const
    {
        return std::any_of(events.cbegin(), events.cend(),
            [](const QString& event) { return event.contains(QLatin1String("error")); });
    }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakeClock> clock;
    FakeScreenSaverProbe saver;
    FakeIdleProbe idle;
    Options options;
    std::unique_ptr<WorkingTimeCounter> counter;
    QStringList events; // what the hooks were asked, in order
    QString reminderFailure; // the error the reminders raise; empty: none
};

void TestWorkingTime::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    saver = FakeScreenSaverProbe();
    options = Options();
    events.clear();
    reminderFailure.clear();
    make(QDateTime(Day1, QTime(9, 0)));
}

void TestWorkingTime::cleanup()
{
    counter.reset();
    dir.reset();
}

void TestWorkingTime::make(const QDateTime& start)
{
    clock = std::make_unique<FakeClock>(start);
    counter = std::make_unique<WorkingTimeCounter>(clock.get(), &saver, options);
    idle = FakeIdleProbe(clock.get());
    idle.input();
    counter->setIdleProbe(&idle);
    counter->onDayLoaded = [this] { events << QStringLiteral("day ") + counter->dayTotalText(); };
    counter->onRunningTotal
        = [this](const QString& text) { events << QStringLiteral("total ") + text; };
    counter->onSaved = [this] { events << QStringLiteral("saved"); };
    counter->onStarted = [this] { events << QStringLiteral("started"); };
    counter->onStopped = [this] { events << QStringLiteral("stopped"); };
    counter->onReminders = [this] {
        events << QStringLiteral("reminders");
        if (!reminderFailure.isEmpty())
            throw HvError(reminderFailure);
    };
    counter->onTickError = [this](WorkingTimeCounter::TickPart part, const QString& message) {
        events << (part == WorkingTimeCounter::TickPart::Save ? QStringLiteral("save error: ")
                                                              : QStringLiteral("reminder error: "))
                + message;
    };
    counter->OpenLog(logPath());
    counter->setUser(QStringLiteral("ann"));
}

void TestWorkingTime::orderOfOneCountedSecond()
{
    options.setValue(Option::edSaveTime, 1);
    counter->Start();
    QCOMPARE(events, (QStringList { "day 00:00:00", "started" }));
    events.clear();
    tick(); // half a second: reminders only
    QCOMPARE(events, QStringList { "reminders" });
    events.clear();
    tick(); // the whole second: the total shown, then the reminders
    QCOMPARE(events, (QStringList { "total 00:00:01", "reminders" }));
    events.clear();
    tick(117);
    events.clear();
    tick(); // tick 120: shown, saved, then the reminders
    QCOMPARE(events, (QStringList { "total 00:01:00", "saved", "reminders" }));
    QCOMPARE(stored(Day1), QStringLiteral("00:01:00"));
    // The screen saver comes: the tick counts, then the check stops with a forced save.
    events.clear();
    saver.running = true;
    tick();
    QCOMPARE(events, (QStringList { "reminders", "total 00:01:00", "saved", "stopped" }));
    QVERIFY(counter->PausedBySaver());
}

void TestWorkingTime::saveInterval_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("firstSaveTick");
    QTest::newRow("five minutes") << 5 << 600;
    QTest::newRow("one minute") << 1 << 120;
}

void TestWorkingTime::saveInterval()
{
    QFETCH(int, minutes);
    QFETCH(int, firstSaveTick);
    options.setValue(Option::edSaveTime, minutes);
    counter->Start();
    tick(firstSaveTick - 1);
    QVERIFY(!QFile::exists(logPath()));
    QCOMPARE(counter->SecondsSinceSave(), (firstSaveTick - 1) / 2.0);
    tick();
    QCOMPARE(stored(Day1), hv::timeText(firstSaveTick / 2 / hv::SecsPerDay));
    QCOMPARE(counter->SecondsSinceSave(), 0.0);
    // Measured in ticks: the next save comes one interval later.
    tick(firstSaveTick - 1);
    QCOMPARE(stored(Day1), hv::timeText(firstSaveTick / 2 / hv::SecsPerDay));
    tick();
    QCOMPARE(stored(Day1), hv::timeText(firstSaveTick / hv::SecsPerDay));
}

void TestWorkingTime::startAndStop()
{
    QFile file(logPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(hv::dayKey(QStringLiteral("ann"), hv::fromDate(Day1)).toUtf8() + "=01:00:00\r\n");
    file.close();
    QVERIFY(counter->canStart());
    counter->Start();
    QVERIFY(counter->WorkRunning());
    QVERIFY(!counter->canStart());
    QCOMPARE(counter->BaseTotal(), 1.0 / 24);
    QCOMPARE(counter->slUsers.items(), QStringList { QStringLiteral("ann") });
    // A second Start while counting takes no new base.
    tick(20);
    counter->Start();
    QCOMPARE(counter->BaseTotal(), 1.0 / 24);
    counter->Stop();
    QVERIFY(!counter->WorkRunning());
    QCOMPARE(stored(Day1), QStringLiteral("01:00:10"));
    QCOMPARE(counter->dayTotalText(), QStringLiteral("01:00:10"));
    // Stopped, a save writes nothing.
    tick(10);
    counter->SaveWorkingTime(true);
    QCOMPARE(stored(Day1), QStringLiteral("01:00:10"));
}

void TestWorkingTime::refusals_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QByteArray>("line"); // the log's line for the user today
    QTest::addColumn<QString>("error"); // part of the error's text; empty: nothing happens
    QTest::newRow("no user") << "" << QByteArray() << "";
    QTest::newRow("name with =") << "a=b" << QByteArray() << "cannot contain \"=\"";
    QTest::newRow("unreadable total") << "ann" << QByteArray("=garbage") << "'garbage'";
}

void TestWorkingTime::refusals()
{
    QFETCH(QString, user);
    QFETCH(QByteArray, line);
    QFETCH(QString, error);
    if (!line.isEmpty()) {
        QFile file(logPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(hv::dayKey(user, hv::fromDate(Day1)).toUtf8() + line + "\r\n");
    }
    counter->setUser(user);
    QString thrown;
    try {
        counter->Start();
    } catch (const HvError& e) {
        thrown = e.message();
    }
    QVERIFY2(error.isEmpty() ? thrown.isEmpty() : thrown.contains(error), qPrintable(thrown));
    QVERIFY(!counter->WorkRunning());
    QVERIFY(!events.contains(QStringLiteral("started")));
    // A refused name does not join the known users.
    QCOMPARE(counter->slUsers.contains(user), user == QLatin1String("ann"));
    tick(700);
    counter->SaveWorkingTime(true);
    // Nothing was written over what the log holds.
    QFile file(logPath());
    if (line.isEmpty())
        QVERIFY(!file.exists());
    else
        QVERIFY(file.open(QIODevice::ReadOnly) && file.readAll().contains(line));
}

void TestWorkingTime::dayAttribution_data()
{
    QTest::addColumn<bool>("pauseAtMidnight");
    QTest::addColumn<QString>("day1");
    QTest::addColumn<QString>("day2");
    QTest::newRow("one run over midnight") << false << "00:20:00"
                                           << "";
    QTest::newRow("a pause over midnight") << true << "00:10:00"
                                           << "00:10:00";
}

void TestWorkingTime::dayAttribution()
{
    QFETCH(bool, pauseAtMidnight);
    QFETCH(QString, day1);
    QFETCH(QString, day2);
    make(QDateTime(Day1, QTime(23, 50)));
    counter->Start();
    tick(10 * 60 * 2);
    if (pauseAtMidnight) {
        saver.running = true;
        tick();
        saver.running = false;
        tick();
        QVERIFY(counter->WorkRunning());
        tick(10 * 60 * 2); // the new base was taken by the restarting tick
    } else {
        tick(10 * 60 * 2);
    }
    counter->Stop();
    QCOMPARE(stored(Day1), day1);
    QCOMPARE(stored(Day2), day2);
}

void TestWorkingTime::monotonicTotal()
{
    counter->Start();
    tick(20);
    clock->setWallClock(clock->now().addSecs(-3600));
    tick(20);
    QCOMPARE(hv::timeText(counter->RunningTotal()), QStringLiteral("00:00:20"));
    // A night in suspend: the wall clock moves, the monotonic clock does not.
    clock->setWallClock(clock->now().addSecs(8 * 3600));
    tick(2);
    QCOMPARE(hv::timeText(counter->RunningTotal()), QStringLiteral("00:00:21"));
}

void TestWorkingTime::screenSaverPause_data()
{
    QTest::addColumn<bool>("pauseOption");
    QTest::addColumn<bool>("probeFails");
    QTest::addColumn<bool>("paused");
    QTest::newRow("pauses") << true << false << true;
    QTest::newRow("option off") << false << false << false;
    QTest::newRow("probe fails") << true << true << false;
}

void TestWorkingTime::screenSaverPause()
{
    QFETCH(bool, pauseOption);
    QFETCH(bool, probeFails);
    QFETCH(bool, paused);
    options.setValue(Option::cbPauseScreenSaver, pauseOption);
    counter->Start();
    tick(20);
    saver.running = true;
    saver.fail = probeFails;
    tick(20);
    QCOMPARE(counter->WorkRunning(), !paused);
    QCOMPARE(counter->PausedBySaver(), paused);
    saver.running = false;
    saver.fail = false;
    tick();
    QVERIFY(counter->WorkRunning());
    QVERIFY(!counter->PausedBySaver());
    // Paused, the time under the saver was not counted.
    QCOMPARE(
        counter->dayTotalText(), paused ? QStringLiteral("00:00:10") : QStringLiteral("00:00:20"));
}

void TestWorkingTime::failedSaveOnTick()
{
    options.setValue(Option::edSaveTime, 1);
    counter->Start();
    // A folder in the file's place: the save can neither read nor replace it.
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("hourvane.txt")));
    const QString cannotSave = QStringLiteral("Cannot create file %1: Is a directory")
                                   .arg(dir->filePath(QStringLiteral("hourvane.txt")));
    tick(119);
    events.clear();
    const int probes = saver.calls;
    tick();
    // The parts of the tick do not depend on one another: the reminders and the screen-saver
    // check run after the failed save.
    QCOMPARE(events, (QStringList { "total 00:01:00", "save error: " + cannotSave, "reminders" }));
    QCOMPARE(saver.calls, probes + 1);
    QVERIFY(counter->WorkRunning());
    QCOMPARE(counter->SecondsSinceSave(), 0.0);
    // A failing reminder neither stops counting nor the check.
    reminderFailure = QStringLiteral("no sound");
    events.clear();
    tick();
    QCOMPARE(events, (QStringList { "reminders", "reminder error: no sound" }));
    QCOMPARE(saver.calls, probes + 2);
    reminderFailure.clear();
    // Failed intervals go on: each sets the count back, the count since then goes on.
    tick(120 + 29);
    QCOMPARE(counter->SecondsSinceSave(), 15.0);
    QCOMPARE(shown(), QStringLiteral("00:02:15"));
    tick(90); // and fails once more at 03:00
    QVERIFY(QDir(dir->path()).rmdir(QStringLiteral("hourvane.txt")));
    tick(120);
    QCOMPARE(stored(Day1), QStringLiteral("00:04:00"));
}

// Time under the screen saver is not work: the pause stops counting even when its save
// fails; the count waits in memory, is tried again once per save interval while stopped,
// and a reload of the day keeps it.
void TestWorkingTime::pauseWithAFailedSave()
{
    options.setValue(Option::edSaveTime, 1);
    counter->Start();
    tick(20);
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("hourvane.txt")));
    saver.running = true;
    events.clear();
    tick();
    QVERIFY(!counter->WorkRunning());
    QVERIFY(counter->PausedBySaver());
    QCOMPARE(events.size(), 4);
    QVERIFY(events.at(2) == QStringLiteral("stopped"));
    QVERIFY(events.at(3).startsWith(QStringLiteral("save error: Cannot create file")));
    QVERIFY(counter->sl.hasUnsavedWrites());
    // While stopped, one try per save interval (120 ticks).
    events.clear();
    tick(119);
    QVERIFY(events.isEmpty());
    tick();
    QCOMPARE(events.size(), 1);
    QVERIFY(events.first().startsWith(QStringLiteral("save error: ")));
    // The folder goes; the next try stores the count of the pause.
    QVERIFY(QDir(dir->path()).rmdir(QStringLiteral("hourvane.txt")));
    tick(120);
    QCOMPARE(stored(Day1), QStringLiteral("00:00:10"));
    QVERIFY(!counter->sl.hasUnsavedWrites());
    // The saver goes: counting starts again from the count of the pause.
    saver.running = false;
    tick();
    QVERIFY(counter->WorkRunning());
    QCOMPARE(counter->BaseTotal(), 10 / hv::SecsPerDay);
}

void TestWorkingTime::closingStoresACountOnlyInMemory()
{
    counter->Start();
    tick(20);
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("hourvane.txt")));
    saver.running = true;
    tick();
    QVERIFY(!counter->WorkRunning());
    QVERIFY(QDir(dir->path()).rmdir(QStringLiteral("hourvane.txt")));
    counter->saveAtClose();
    QCOMPARE(stored(Day1), QStringLiteral("00:00:10"));
}

void TestWorkingTime::failedSaveAtStop()
{
    counter->Start();
    tick(20);
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("hourvane.txt")));
    QVERIFY_THROWS_EXCEPTION(HvError, counter->Stop());
    QVERIFY(counter->WorkRunning());
    QVERIFY(!events.contains(QStringLiteral("stopped")));
    QVERIFY(QDir(dir->path()).rmdir(QStringLiteral("hourvane.txt")));
    counter->Stop();
    QVERIFY(!counter->WorkRunning());
    QCOMPARE(stored(Day1), QStringLiteral("00:00:10"));
}

// Input and silence on the fake clock, with the idle pause at its option's minutes. Steps:
// "work:S" S seconds of ticks with input before each, "quiet:S" S seconds of ticks without,
// "input" one input now, "saver:on"/"saver:off", "sleep:S" a night in suspend (the wall
// clock and the idle counter move, the monotonic clock does not), "nosource" the probe stops
// answering,
// "stop" the Stop action. Only forced saves write: the save interval is out of reach.
void TestWorkingTime::idlePause_data()
{
    QTest::addColumn<QTime>("start");
    QTest::addColumn<bool>("option");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("storedDay1");
    QTest::addColumn<QString>("storedDay2");
    QTest::addColumn<int>("saves");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("pausedByIdle");

    const QTime nine(9, 0);
    QTest::newRow("short silences do not pause")
        << nine << true << 5 << "work:60 quiet:240 work:60 quiet:299.5"
        << "00:10:59"
        << ""
        << "" << 0 << true << false;
    QTest::newRow("a silence of exactly the minutes") << nine << true << 5 << "work:60 quiet:300"
                                                      << "00:01:00"
                                                      << "00:01:00"
                                                      << "" << 1 << false << true;
    QTest::newRow("one minute") << nine << true << 1 << "work:30 quiet:59.5 work:10 quiet:60"
                                << "00:01:39"
                                << "00:01:39"
                                << "" << 1 << false << true;
    QTest::newRow("a long silence") << nine << true << 5 << "work:120 quiet:3600"
                                    << "00:02:00"
                                    << "00:02:00"
                                    << "" << 1 << false << true;
    QTest::newRow("input right after the pause counts from its moment")
        << nine << true << 5 << "work:60 quiet:310 input quiet:1 work:29 stop"
        << "00:01:30"
        << "00:01:30"
        << "" << 2 << false << false;
    QTest::newRow("a pause across midnight")
        << QTime(23, 50) << true << 5 << "work:300 quiet:600 input quiet:1 work:59 stop"
        << "00:01:00"
        << "00:05:00"
        << "00:01:00" << 2 << false << false;
    QTest::newRow("a screen saver inside an idle pause")
        << nine << true << 5 << "work:60 quiet:300 saver:on quiet:600 saver:off quiet:5"
        << "00:01:00"
        << "00:01:00"
        << "" << 1 << false << true;
    QTest::newRow("input under a lock screen leaves the saver's pause")
        << nine << true << 5
        << "work:60 quiet:300 saver:on quiet:60 input quiet:5 saver:off quiet:1 work:59 stop"
        << "00:01:59"
        << "00:01:59"
        << "" << 2 << false << false;
    QTest::newRow("a saver gone without input leaves an idle pause")
        << nine << true << 5 << "work:60 saver:on quiet:600 saver:off quiet:5 input quiet:1 stop"
        << "00:01:01"
        << "00:01:01"
        << "" << 2 << false << false;
    QTest::newRow("a night in suspend takes off only the silence before it")
        << nine << true << 5 << "work:60 quiet:30 sleep:28800 quiet:0.5"
        << "00:01:00"
        << "00:01:00"
        << "" << 1 << false << true;
    QTest::newRow("option off counts the silence") << nine << false << 5 << "work:60 quiet:600"
                                                   << "00:11:00"
                                                   << ""
                                                   << "" << 0 << true << false;
    QTest::newRow("no idle source counts the silence")
        << nine << true << 5 << "nosource work:60 quiet:600"
        << "00:11:00"
        << ""
        << "" << 0 << true << false;
}

void TestWorkingTime::idlePause()
{
    QFETCH(QTime, start);
    QFETCH(bool, option);
    QFETCH(int, minutes);
    QFETCH(QString, steps);
    make(QDateTime(Day1, start));
    options.setValue(Option::edSaveTime, 10000);
    options.setValue(Option::cbPauseIdle, option);
    options.setValue(Option::edPauseIdle, minutes);
    counter->Start();
    events.clear();
    for (const QString& step : steps.split(QLatin1Char(' '))) {
        const QString verb = step.section(QLatin1Char(':'), 0, 0);
        const QString arg = step.section(QLatin1Char(':'), 1);
        const int ticks = int(arg.toDouble() * 2);
        if (verb == QLatin1String("work")) {
            for (int i = 0; i < ticks; ++i) {
                clock->advanceMs(500);
                idle.input();
                counter->Tick();
            }
        } else if (verb == QLatin1String("quiet")) {
            tick(ticks);
        } else if (verb == QLatin1String("input")) {
            idle.input();
        } else if (verb == QLatin1String("saver")) {
            saver.running = arg == QLatin1String("on");
        } else if (verb == QLatin1String("sleep")) {
            clock->setWallClock(clock->now().addSecs(arg.toInt()));
            idle.sleep(qint64(arg.toInt()) * 1000);
        } else if (verb == QLatin1String("nosource")) {
            idle.known = false;
        } else if (verb == QLatin1String("stop")) {
            counter->Stop();
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
    QTEST(counter->dayTotalText(), "shown");
    QTEST(stored(Day1), "storedDay1");
    QTEST(stored(Day2), "storedDay2");
    QTEST(int(events.count(QStringLiteral("saved"))), "saves");
    QTEST(counter->WorkRunning(), "running");
    QTEST(counter->PausedByIdle(), "pausedByIdle");
}

void TestWorkingTime::openLogCollectsUsers()
{
    writeLog(key(Day1, QStringLiteral("bob")).toUtf8() + "=01:00:00\r\n" + "noSpaceLine\r\n"
        + "\r\n" + key(Day1, QStringLiteral("mary ann")).toUtf8() + "=00:10:00\r\n"
        + "Bob other=02:00:00\r\n" + key(Day1).toUtf8() + "=02:15:07\r\n");
    make(QDateTime(Day1, QTime(9, 0)));
    QCOMPARE(counter->LogFileName(), logPath());
    // Each key's first word, sorted, once; a line without a space gives no user.
    QCOMPARE(counter->slUsers.items(),
        QStringList(
            { QString(), QStringLiteral("ann"), QStringLiteral("bob"), QStringLiteral("mary") }));
    counter->LoadUserDay();
    QCOMPARE(shown(), QStringLiteral("02:15:07"));
}

void TestWorkingTime::runAcrossMidnight()
{
    make(QDateTime(Day1, QTime(23, 50)));
    counter->Start();
    run(30 * 60);
    QCOMPARE(clock->now(), QDateTime(Day2, QTime(0, 20)));
    QCOMPARE(shown(), QStringLiteral("00:30:00"));
    counter->Stop();
    QCOMPARE(stored(Day1), QStringLiteral("00:30:00"));
    QCOMPARE(stored(Day2), QString());
    // A run that starts after midnight starts from the new date's own total.
    counter->Start();
    QCOMPARE(shown(), QStringLiteral("00:00:00"));
    run(5);
    counter->Stop();
    QCOMPARE(stored(Day2), QStringLiteral("00:00:05"));
    QCOMPARE(stored(Day1), QStringLiteral("00:30:00"));
}

void TestWorkingTime::runReaching24Hours()
{
    writeLog(key(Day1).toUtf8() + "=23:59:50\r\n");
    counter->Start();
    run(25);
    QCOMPARE(shown(), QStringLiteral("00:00:15"));
    counter->Stop();
    QCOMPARE(stored(Day1), QStringLiteral("00:00:15"));
}

void TestWorkingTime::clockChangesWhileCounting_data()
{
    QTest::addColumn<qint64>("wallJumpMs");
    QTest::newRow("clock set back an hour") << qint64(-3600000);
    QTest::newRow("clock put forward an hour") << qint64(3600000);
    QTest::newRow("a night in suspend") << qint64(8 * 3600000);
}

void TestWorkingTime::clockChangesWhileCounting()
{
    QFETCH(qint64, wallJumpMs);
    make(QDateTime(Day1, QTime(12, 0)));
    counter->Start();
    run(10);
    clock->setWallClock(clock->now().addMSecs(wallJumpMs)); // the monotonic reading stays
    run(10);
    QCOMPARE(shown(), QStringLiteral("00:00:20"));
    counter->Stop();
    QCOMPARE(stored(Day1), QStringLiteral("00:00:20"));
}

void TestWorkingTime::saveIntervalChangedWhileCounting_data()
{
    QTest::addColumn<int>("changeAtTick");
    QTest::addColumn<int>("newMinutes");
    QTest::addColumn<int>("firstSaveTick"); // 0: none within 1500 ticks
    QTest::newRow("lowered ahead of the count") << 100 << 1 << 120;
    QTest::newRow("lowered behind the count") << 200 << 1 << 0;
    QTest::newRow("raised") << 500 << 6 << 720;
}

void TestWorkingTime::saveIntervalChangedWhileCounting()
{
    QFETCH(int, changeAtTick);
    QFETCH(int, newMinutes);
    QFETCH(int, firstSaveTick);
    counter->Start();
    const int last = firstSaveTick ? firstSaveTick : 1500;
    for (int n = 1; n <= last; ++n) {
        if (n == changeAtTick)
            options.setValue(Option::edSaveTime, newMinutes);
        tick();
        if (n < firstSaveTick || !firstSaveTick)
            QVERIFY2(
                !QFile::exists(logPath()), qPrintable(QStringLiteral("saved at tick %1").arg(n)));
    }
    if (firstSaveTick) {
        QCOMPARE(stored(Day1), hv::timeText(firstSaveTick / 2 / hv::SecsPerDay));
    } else {
        // Only a forced save writes and sets the count back.
        QCOMPARE(counter->SecondsSinceSave(), 750.0);
        counter->SaveWorkingTime(true);
        QCOMPARE(stored(Day1), QStringLiteral("00:12:30"));
    }
    QCOMPARE(counter->SecondsSinceSave(), 0.0);
}

void TestWorkingTime::screenSaverAcrossMidnight()
{
    make(QDateTime(Day1, QTime(23, 59)));
    counter->Start();
    run(30);
    saver.running = true;
    tick();
    run(120);
    saver.running = false;
    tick();
    QVERIFY(counter->WorkRunning());
    run(10);
    counter->Stop();
    QCOMPARE(stored(Day1), QStringLiteral("00:00:30"));
    QCOMPARE(stored(Day2), QStringLiteral("00:00:10"));
}

void TestWorkingTime::screenSaverWhileStopped()
{
    saver.running = true;
    run(5);
    QVERIFY(!counter->PausedBySaver());
    saver.running = false;
    run(5);
    QVERIFY(!counter->WorkRunning());
    QVERIFY(events.isEmpty());
    QVERIFY(!QFile::exists(logPath()));
}

void TestWorkingTime::screenSaverOptionOffDuringPause()
{
    options.setValue(Option::cbPauseScreenSaver, false);
    counter->Start();
    saver.running = true;
    run(10);
    QVERIFY(counter->WorkRunning());
    QCOMPARE(shown(), QStringLiteral("00:00:10"));
    options.setValue(Option::cbPauseScreenSaver, true);
    tick();
    QVERIFY(counter->PausedBySaver());
    // Turned off during a pause: counting starts again as if the saver had gone.
    options.setValue(Option::cbPauseScreenSaver, false);
    tick();
    QVERIFY(counter->WorkRunning());
    QVERIFY(!counter->PausedBySaver());
    QVERIFY(!anyError());
}

void TestWorkingTime::pauseWhoseSaveFailsKeepsItsCount_data()
{
    QTest::addColumn<bool>("mendedBeforeStart");
    QTest::addColumn<QString>("storedBy");
    // The log readable again: the Start reloads it, which must not drop the unsaved count.
    QTest::newRow("log back before the Start, Stop saves") << true << "stop";
    QTest::newRow("log back before the Start, closing saves") << true << "close";
    // The log still unreadable: the Start counts on from the count in memory.
    QTest::newRow("log back after the Start, Stop saves") << false << "stop";
}

void TestWorkingTime::pauseWhoseSaveFailsKeepsItsCount()
{
    QFETCH(bool, mendedBeforeStart);
    QFETCH(QString, storedBy);
    counter->Start();
    run(20);
    counter->Stop();
    QCOMPARE(stored(Day1), QStringLiteral("00:00:20"));
    counter->Start();
    run(10);
    // A folder in the log's place while the screen saver pauses counting.
    const QString log = logPath();
    const auto breakLog = [&] {
        QVERIFY(QFile::rename(log, log + QStringLiteral(".away")));
        QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("hourvane.txt")));
    };
    const auto mendLog = [&] {
        QVERIFY(QDir(dir->path()).rmdir(QStringLiteral("hourvane.txt")));
        QVERIFY(QFile::rename(log + QStringLiteral(".away"), log));
    };
    breakLog();
    saver.running = true;
    tick();
    QVERIFY(!counter->WorkRunning());
    QVERIFY(anyError());
    if (mendedBeforeStart)
        mendLog(); // the file holds 00:00:20
    saver.running = false;
    tick();
    QVERIFY(counter->WorkRunning());
    QCOMPARE(shown(), QStringLiteral("00:00:30"));
    run(5);
    if (!mendedBeforeStart)
        mendLog();
    if (storedBy == QLatin1String("stop"))
        counter->Stop();
    else
        counter->saveAtClose();
    QCOMPARE(stored(Day1), QStringLiteral("00:00:35"));
}

QTEST_GUILESS_MAIN(TestWorkingTime)
#include "tst_workingtime.moc"
