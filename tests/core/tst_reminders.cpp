/*
 * Checks when break and daily-limit reminders fire: how a day total in fractional days becomes
 * whole seconds of the day, which reminder is due at such a second, and when a tick may fire it.
 * Tables supply the cases, each _data slot feeding the slot of the same base name row by row. A
 * simulated hour of half-second ticks then runs the conversion and the gate together. The last
 * table covers the quotes around a sound file setting.
 */
#include "core/reminders.h"

#include <QtTest>

// Lets both types travel through QVariant, which is how addColumn and QFETCH hand table values to
// a test.
Q_DECLARE_METATYPE(Reminder)
Q_DECLARE_METATYPE(ReminderOptions)

namespace {
// The defaults of the options, with the repeat switchable.
ReminderOptions defaults(bool repeat = false)
{
    // In seconds of the day these give breaks at multiples of 1800, the limit at 21600 and, with
    // the repeat on, further limit reminders at 21600 plus multiples of 600. Changing a figure
    // here shifts the expectations below.
    ReminderOptions o;
    o.remindEvery = true;
    o.everyMinutes = 30;
    o.remindDone = true;
    o.doneHours = 6;
    o.doneAgain = repeat;
    o.againMinutes = 10;
    return o;
}

TDateTime seconds(double s) { return s / 86400.0; }
}

class TestReminders : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void elapsedSeconds_data()
    {
        QTest::addColumn<double>("totalSeconds");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("zero") << 0.0 << qint64(0);
        QTest::newRow("half second drops") << 0.5 << qint64(0);
        QTest::newRow("just below a second") << 0.9994 << qint64(0);
        // This row and the one above fit rounding to the millisecond before the fraction is cut:
        // 1799.9996 s becomes 1800000 ms, so 1800, while 0.9994 s becomes 999 ms, so 0.
        QTest::newRow("rounds up to the next second") << 1799.9996 << qint64(1800);
        QTest::newRow("exact step") << 1800.0 << qint64(1800);
        QTest::newRow("one day wraps to zero") << 86400.0 << qint64(0);
        QTest::newRow("past 24 hours counts again") << 86400.0 + 1800.25 << qint64(1800);
        QTest::newRow("last second of the day") << 86399.5 << qint64(86399);
    }
    void elapsedSeconds()
    {
        QFETCH(double, totalSeconds);
        QFETCH(qint64, expected);
        QCOMPARE(hv::dayElapsedSeconds(seconds(totalSeconds)), expected);
    }

    void due_data()
    {
        QTest::addColumn<qint64>("e");
        QTest::addColumn<ReminderOptions>("options");
        QTest::addColumn<Reminder>("expected");

        QTest::newRow("total of 0 never fires") << qint64(0) << defaults() << Reminder::None;
        // A break needs an exact multiple of its step: 1800 and 5400 fire, 1799 and 1801 do not,
        // so a second that is skipped is not made up for later.
        QTest::newRow("first break step") << qint64(1800) << defaults() << Reminder::Break;
        QTest::newRow("one second before a step") << qint64(1799) << defaults() << Reminder::None;
        QTest::newRow("one second after a step") << qint64(1801) << defaults() << Reminder::None;
        QTest::newRow("later break step") << qint64(5400) << defaults() << Reminder::Break;

        ReminderOptions breakOff = defaults();
        breakOff.remindEvery = false;
        QTest::newRow("break off") << qint64(1800) << breakOff << Reminder::None;

        ReminderOptions step5 = defaults();
        step5.everyMinutes = 5;
        QTest::newRow("break step of 5 minutes") << qint64(300) << step5 << Reminder::Break;

        // 21600 s is both the limit and the twelfth break step. One call returns one reminder, so
        // the limit has to be decided first.
        QTest::newRow("limit wins over a break due in the same second")
            << qint64(21600) << defaults() << Reminder::DailyLimit;
        QTest::newRow("past the limit without repeat")
            << qint64(22200) << defaults() << Reminder::None;
        QTest::newRow("break past the limit without repeat")
            << qint64(23400) << defaults() << Reminder::Break;
        QTest::newRow("a day above the limit never sees it")
            << qint64(21601) << defaults() << Reminder::None;
        QTest::newRow("repeat step") << qint64(22200) << defaults(true) << Reminder::DailyLimit;
        QTest::newRow("repeat between its steps")
            << qint64(22500) << defaults(true) << Reminder::None;
        QTest::newRow("break and repeat in the same second: repeat wins")
            << qint64(23400) << defaults(true) << Reminder::DailyLimit;

        // Repeat steps count from the limit, not from zero: 23100 - 21600 = 1500 fires, while at
        // 23400 the difference of 1800 is no multiple of 1500 and the break gets through.
        ReminderOptions repeat25 = defaults(true);
        repeat25.againMinutes = 25;
        QTest::newRow("break between repeats") << qint64(23400) << repeat25 << Reminder::Break;
        QTest::newRow("repeat step of 25") << qint64(23100) << repeat25 << Reminder::DailyLimit;

        ReminderOptions limitOff = defaults(true);
        limitOff.remindDone = false;
        QTest::newRow("limit off leaves the break") << qint64(21600) << limitOff << Reminder::Break;
        QTest::newRow("limit off, no repeat either") << qint64(22200) << limitOff << Reminder::None;

        ReminderOptions onlyLimit = defaults();
        onlyLimit.remindEvery = false;
        onlyLimit.doneHours = 1;
        QTest::newRow("limit alone") << qint64(3600) << onlyLimit << Reminder::DailyLimit;
        QTest::newRow("before the limit, nothing") << qint64(1800) << onlyLimit << Reminder::None;

        // Zero acts as "off" for both steps. It must be ruled out before a remainder by the step
        // is taken, since an integer remainder by zero is undefined.
        ReminderOptions zeroSteps = defaults(true);
        zeroSteps.everyMinutes = 0;
        zeroSteps.againMinutes = 0;
        QTest::newRow("a step of 0 never fires") << qint64(22200) << zeroSteps << Reminder::None;
    }
    void due()
    {
        QFETCH(qint64, e);
        QFETCH(ReminderOptions, options);
        QFETCH(Reminder, expected);
        QCOMPARE(hv::reminderDue(e, options), expected);
    }

    void wholeSecondGate_data()
    {
        QTest::addColumn<double>("totalSeconds");
        QTest::addColumn<double>("secondsSinceSave");
        QTest::addColumn<Reminder>("expected");
        // The seconds since the save are the gate: 4.0 is whole and passes, 3.5 is not and blocks
        // a total that stands at a step.
        QTest::newRow("whole tick at a step fires") << 1800.0 << 4.0 << Reminder::Break;
        QTest::newRow("half tick at a step fires nothing") << 1800.0 << 3.5 << Reminder::None;
        QTest::newRow("next half second still in the step") << 1800.5 << 4.0 << Reminder::Break;
        QTest::newRow("whole tick past a day") << 86400.0 + 21600.2 << 10.0 << Reminder::DailyLimit;
        QTest::newRow("whole tick off the step") << 1801.0 << 4.0 << Reminder::None;
    }
    void wholeSecondGate()
    {
        QFETCH(double, totalSeconds);
        QFETCH(double, secondsSinceSave);
        QFETCH(Reminder, expected);
        QCOMPARE(hv::reminderToFire(seconds(totalSeconds), secondsSinceSave, defaults()), expected);
    }

    // Counting that starts at a stored 0:20:00 and ticks every half second for an hour fires
    // the break at the day totals 0:30:00 and 1:00:00, once each.
    void walkThroughTicks()
    {
        // Totals run from 1200.5 s to 4800 s, so the steps 1800 and 3600 lie inside and 5400 does
        // not. At 1800 ssl is 600.0; half a second later the total is still in second 1800, but
        // ssl is 600.5 and the gate prevents a second break.
        const double start = 20 * 60;
        double ssl = 0;
        QList<qint64> fired;
        for (int tick = 1; tick <= 2 * 3600; ++tick) {
            // Halves are exact in binary, so this running sum stays exact and a whole second still
            // tests as whole after thousands of additions.
            ssl += 0.5;
            const TDateTime total = seconds(start + tick * 0.5);
            if (hv::reminderToFire(total, ssl, defaults()) == Reminder::Break)
                fired.append(hv::dayElapsedSeconds(total));
        }
        QCOMPARE(fired, (QList<qint64> { 1800, 3600 }));
    }

    void soundFileName_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("plain path") << "/snd/ding.wav"
                                    << "/snd/ding.wav";
        QTest::newRow("path in quotes") << "\"/my sounds/ding.wav\""
                                        << "/my sounds/ding.wav";
        QTest::newRow("leading quote only") << "\"/snd/ding.wav"
                                            << "/snd/ding.wav";
        QTest::newRow("trailing quote only") << "/snd/ding.wav\""
                                             << "/snd/ding.wav";
        // The single character is both the first and the last one; it has to be taken off once,
        // with nothing left for the other end.
        QTest::newRow("lone quote") << "\"" << QString();
        QTest::newRow("two quotes") << "\"\"" << QString();
        QTest::newRow("one quote removed at each end") << "\"\"x\"\""
                                                       << "\"x\"";
        QTest::newRow("quote inside stays") << "/a\"b.wav"
                                            << "/a\"b.wav";
    }
    void soundFileName()
    {
        QFETCH(QString, setting);
        QFETCH(QString, expected);
        QCOMPARE(hv::soundFileName(setting), expected);
    }
};

QTEST_APPLESS_MAIN(TestReminders)
#include "tst_reminders.moc"
