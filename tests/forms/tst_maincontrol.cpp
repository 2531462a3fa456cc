// The working-time actions as the session bus and the command line reach them: the window's
// own handlers, their refusals as errors for the caller, the state they leave, and the
// notices of each change.

#include "controls/catctl97.h"
#include "core/hverror.h"
#include "core/localetexts.h"
#include "core/timelog.h"
#include "forms/maincontrol.h"
#include "mainwindowfixture.h"

#include <QPushButton>
#include <QTest>

namespace {
const QDate Day1(2026, 3, 11);
}

class TestMainControl : public QObject, private MainWindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init() { setUpFixture(); }
    void cleanup()
    {
        control.reset();
        tearDownFixture();
    }
    void start_data();
    void start();
    void startWaitsForFirstActivation();
    void statusOfEachState();
    void changesAreAnnounced();
    void idlePauseIsAPause();

private:
    void startUp()
    {
        create(QDateTime(Day1, QTime(9, 0)));
        control = std::make_unique<MainWindowControl>(w.get());
        MainWindowFixture::startUp();
    }
    static QString key(const QString& user) { return hv::dayKey(user, hv::fromDate(Day1)); }
    bool counting() const { return work()->counter().WorkRunning(); }
    void tick(int count)
    {
        for (int i = 0; i < count; ++i) {
            clock->advanceMs(500);
            w->TimerHourvaneTimer();
        }
    }
    // The error of an action; empty when it was done.
    template <typename F> static QString refusal(F&& action)
    {
        try {
            action();
        } catch (const HvError& e) {
            return e.message();
        }
        return QString();
    }

    std::unique_ptr<MainWindowControl> control;
};

void TestMainControl::start_data()
{
    QTest::addColumn<QString>("logon"); // the name the field starts with
    QTest::addColumn<QString>("counted"); // counted before the request; empty for none
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("error"); // the start of the refusal; empty when done
    QTest::addColumn<QString>("field"); // the field afterwards
    QTest::addColumn<bool>("countingAfter");

    const auto row = [](const char* name, const char* logon, const char* counted,
                         const char* request, const char* error, const char* field, bool after) {
        QTest::newRow(name) << QString::fromUtf8(logon) << QString::fromUtf8(counted)
                            << QString::fromUtf8(request) << QString::fromUtf8(error)
                            << QString::fromUtf8(field) << after;
    };
    row("the field's name", "ann", "", "", "", "ann", true);
    row("a name into the field", "ann", "", "bob", "", "bob", true);
    row("the name counted already", "ann", "ann", "ann", "", "ann", true);
    row("the field's name while counting", "ann", "ann", "", "", "ann", true);
    row("another name while counting", "ann", "ann", "bob", "Counting for \"ann\"; stop it first",
        "ann", true);
    row("no name", "", "", "", "No user name to start counting", "", false);
    row("a name with an equals sign", "ann", "", "x=y", "A user name cannot contain \"=\"", "ann",
        false);
    row("a stored total that is not a time", "ann", "", "carl",
        "Counting cannot start for \"carl\"", "ann", false);
}

void TestMainControl::start()
{
    QFETCH(QString, logon);
    QFETCH(QString, counted);
    QFETCH(QString, request);
    QFETCH(QString, error);
    QFETCH(QString, field);
    QFETCH(bool, countingAfter);

    writeLog((key(QStringLiteral("carl")) + QStringLiteral("=lunch\r\n")).toUtf8());
    logon.isEmpty() ? void(this->logon.name.clear()) : void(this->logon.name = logon);
    startUp();
    if (!counted.isEmpty()) {
        control->start(counted);
        QVERIFY(counting());
    }
    const QString got = refusal([&] { control->start(request); });
    QVERIFY2(error.isEmpty() ? got.isEmpty() : got.startsWith(error), qPrintable(got));
    QCOMPARE(find<TCatEdit97>("edUser")->text(), field);
    QCOMPARE(counting(), countingAfter);
    // The window shows what the counter does, as after its own buttons.
    QCOMPARE(find<QPushButton>("btStop")->isEnabled(), countingAfter);
    QVERIFY(errors.isEmpty()); // the caller gets the refusal, not a box
}

void TestMainControl::startWaitsForFirstActivation()
{
    create(QDateTime(Day1, QTime(9, 0)));
    control = std::make_unique<MainWindowControl>(w.get());
    // A start from outside that arrives before the window is up: the first activation would
    // put the logon name into the field over it.
    control->start(QStringLiteral("bob"));
    QVERIFY(!counting());
    MainWindowFixture::startUp();
    QTRY_VERIFY(counting());
    QCOMPARE(work()->counter().user(), QStringLiteral("bob"));
}

void TestMainControl::statusOfEachState()
{
    writeLog((key(QStringLiteral("tester")) + QStringLiteral("=01:00:00\r\n")).toUtf8());
    startUp();
    WorkControl::Status status = control->status();
    QCOMPARE(status.user, QStringLiteral("tester"));
    QCOMPARE(status.state, WorkControl::State::Stopped);
    QCOMPARE(status.todaySeconds, qint64(3600));

    control->start(QString());
    tick(20);
    status = control->status();
    QCOMPARE(status.state, WorkControl::State::Counting);
    QCOMPARE(status.todaySeconds, qint64(3610));

    saver.running = true;
    tick(1);
    status = control->status();
    QCOMPARE(status.state, WorkControl::State::Paused);
    QCOMPARE(status.todaySeconds, qint64(3610)); // the pause saved the day
    saver.running = false;
    tick(1);
    QCOMPARE(control->status().state, WorkControl::State::Counting);

    tick(10);
    control->stop();
    status = control->status();
    QCOMPARE(status.state, WorkControl::State::Stopped);
    QCOMPARE(status.todaySeconds, qint64(3615));
    TimeLog log;
    log.setBytes(logBytes());
    QCOMPARE(log.readValue(key(QStringLiteral("tester"))), QStringLiteral("01:00:15"));

    // A Stop during a pause: counting does not go on when the screen saver ends.
    control->start(QString());
    saver.running = true;
    tick(1);
    QCOMPARE(control->status().state, WorkControl::State::Paused);
    control->stop();
    QCOMPARE(control->status().state, WorkControl::State::Stopped);
    saver.running = false;
    tick(4);
    QCOMPARE(control->status().state, WorkControl::State::Stopped);
    QVERIFY(find<QPushButton>("btStart")->isEnabled());
}

void TestMainControl::changesAreAnnounced()
{
    startUp();
    QList<WorkControl::State> seen;
    control->onStatusChanged = [&] { seen.append(control->status().state); };
    control->start(QString());
    QCOMPARE(seen, QList { WorkControl::State::Counting });
    // The save on the save interval (five minutes by default).
    tick(600);
    QCOMPARE(seen.size(), 2);
    saver.running = true;
    tick(1);
    QCOMPARE(seen.last(), WorkControl::State::Paused);
    saver.running = false;
    tick(1);
    QCOMPARE(seen.last(), WorkControl::State::Counting);
    const qsizetype before = seen.size();
    control->stop();
    QVERIFY(seen.size() > before);
    QCOMPARE(seen.last(), WorkControl::State::Stopped);
}

// A minute without input pauses counting: scripts and panels see a pause, announced.
void TestMainControl::idlePauseIsAPause()
{
    setOption(QStringLiteral("cbPauseIdle_Checked"), QStringLiteral("True"));
    setOption(QStringLiteral("edPauseIdle_Value"), QStringLiteral("1"));
    startUp();
    FakeIdleProbe idle(clock.get());
    idle.input();
    work()->counter().setIdleProbe(&idle);
    QList<WorkControl::State> seen;
    control->onStatusChanged = [&] { seen.append(control->status().state); };
    control->start(QString());
    tick(20);
    idle.input();
    tick(120);
    QCOMPARE(control->status().state, WorkControl::State::Paused);
    QCOMPARE(control->status().todaySeconds, qint64(10));
    QCOMPARE(seen.last(), WorkControl::State::Paused);
    idle.input();
    tick(1);
    QCOMPARE(control->status().state, WorkControl::State::Counting);
    QCOMPARE(seen.last(), WorkControl::State::Counting);
    // A Stop from outside during the pause ends it: input no longer starts counting.
    tick(120);
    QCOMPARE(control->status().state, WorkControl::State::Paused);
    control->stop();
    QCOMPARE(control->status().state, WorkControl::State::Stopped);
    idle.input();
    tick(2);
    QVERIFY(!counting());
}

QTEST_MAIN(TestMainControl)
#include "tst_maincontrol.moc"
