/*
 * Tests the count-down rules as plain functions first and then the CountDown model. The functions
 * receive the current time as an argument and the model reads it from a FakeClock, so no case
 * waits or depends on the real time. Times are day counts with fractions, so milliseconds are
 * divided by the length of a day to build them and rounded back before they are compared. The
 * model test calls tick() by hand in place of a timer.
 */
#include "core/countdown.h"
#include "core/localetexts.h"
#include "tests/support/fakes.h"

#include <QTest>

namespace {
// The present moment for the whole test. The 20 seconds past the minute matter: they put 14:30 in
// the past and 14:31 only 40 s ahead.
const QDateTime At143020(QDate(2026, 3, 11), QTime(14, 30, 20));

TDateTime at(const QDate& date, int h, int m, int s = 0)
{
    return hv::toDateTime(QDateTime(date, QTime(h, m, s)));
}
}

class TestCountDown : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wholeNumber_data();
    void wholeNumber();
    void countDownEnd_data();
    void countDownEnd();
    void alarmEnd_data();
    void alarmEnd();
    void remaining_data();
    void remaining();
    void trayHint_data();
    void trayHint();
    void startModel_data();
    void startModel();
    void runToTimeOverAndStop();
    void blink_data();
    void blink();
};

void TestCountDown::wholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    QTest::newRow("digits") << "42" << true << 42;
    QTest::newRow("leading zeros") << "007" << true << 7;
    QTest::newRow("negative") << "-1" << true << -1;
    QTest::newRow("plus sign") << "+5" << true << 5;
    QTest::newRow("blanks around") << " 12 " << true << 12;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("blanks only") << "   " << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("text") << "ten" << false << 0;
    QTest::newRow("trailing letter") << "10m" << false << 0;
    QTest::newRow("inner blank") << "1 0" << false << 0;
    QTest::newRow("fraction") << "1.5" << false << 0;
    QTest::newRow("hex") << "0x10" << false << 0;
    QTest::newRow("int max") << "2147483647" << true << 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int, so the literal with a minus
    // sign in front would have a wider type.
    QTest::newRow("int min") << "-2147483648" << true << int(-2147483647 - 1);
    // One more than the largest int is refused and does not wrap round.
    QTest::newRow("beyond int") << "2147483648" << false << 0;
    QTest::newRow("far beyond int") << "99999999999999999999999" << false << 0;
    // These are the digits 1 and 2 in another script; they are refused although Unicode counts
    // them as digits.
    QTest::newRow("arabic-indic digits") << QString::fromUtf8("\u0661\u0662") << false << 0;
}

void TestCountDown::wholeNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    const std::optional<int> n = hv::readWholeNumber(text);
    QCOMPARE(n.has_value(), valid);
    if (valid)
        QCOMPARE(*n, value);
}

void TestCountDown::countDownEnd_data()
{
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<qint64>("msFromNow");
    // Zero is accepted and ends at once; 255 is the largest count taken, and 256 the first
    // refused.
    QTest::newRow("0 minutes") << "0" << true << qint64(0);
    QTest::newRow("10 minutes") << "10" << true << qint64(600000);
    QTest::newRow("255 minutes") << "255" << true << qint64(255 * 60000);
    QTest::newRow("256 minutes") << "256" << false << qint64(0);
    QTest::newRow("-1") << "-1" << false << qint64(0);
    QTest::newRow("empty") << "" << false << qint64(0);
    QTest::newRow("text") << "abc" << false << qint64(0);
}

void TestCountDown::countDownEnd()
{
    QFETCH(QString, minutes);
    QFETCH(bool, accepted);
    QFETCH(qint64, msFromNow);
    const std::optional<TDateTime> end = hv::countDownEnd(minutes, At143020);
    QCOMPARE(end.has_value(), accepted);
    // The difference of two day counts can carry a small floating-point error. roundToMs makes it
    // a whole number, so 10 minutes compare as exactly 600000. The result is read only when there
    // is one.
    if (accepted)
        QCOMPARE(hv::roundToMs(*end - hv::toDateTime(At143020)), msFromNow);
}

// An alarm names only an hour and a minute, and the rule is: today if that minute is still to
// begin, otherwise tomorrow.
void TestCountDown::alarmEnd_data()
{
    const QDate today = At143020.date();
    const QDate tomorrow = today.addDays(1);
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("end");
    // 14:30 began 20 s ago, so it counts as past.
    QTest::newRow("current minute rings tomorrow") << "14"
                                                   << "30" << true << at(tomorrow, 14, 30);
    QTest::newRow("next minute rings today") << "14"
                                             << "31" << true << at(today, 14, 31);
    QTest::newRow("earlier hour rings tomorrow") << "9"
                                                 << "00" << true << at(tomorrow, 9, 0);
    QTest::newRow("same hour earlier minute") << "14"
                                              << "29" << true << at(tomorrow, 14, 29);
    // Hour and minute are compared together: 15:00 is later than 14:30 although 0 is less than 30.
    QTest::newRow("later hour earlier minute") << "15"
                                               << "0" << true << at(today, 15, 0);
    QTest::newRow("midnight") << "0"
                              << "0" << true << at(tomorrow, 0, 0);
    QTest::newRow("last minute of the day") << "23"
                                            << "59" << true << at(today, 23, 59);
    // 24 and 60 are the first values out of range; neither is carried over into the next day or
    // hour.
    QTest::newRow("hour 24") << "24"
                             << "0" << false << 0.0;
    QTest::newRow("minute 60") << "15"
                               << "60" << false << 0.0;
    QTest::newRow("negative hour") << "-1"
                                   << "10" << false << 0.0;
    QTest::newRow("negative minute") << "15"
                                     << "-1" << false << 0.0;
    QTest::newRow("empty hour") << ""
                                << "10" << false << 0.0;
    QTest::newRow("empty minute") << "15"
                                  << "" << false << 0.0;
    QTest::newRow("text minute") << "15"
                                 << "ab" << false << 0.0;
}

void TestCountDown::alarmEnd()
{
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(bool, accepted);
    QFETCH(double, end);
    const std::optional<TDateTime> result = hv::alarmEnd(hour, minute, At143020);
    QCOMPARE(result.has_value(), accepted);
    if (accepted)
        QCOMPARE(hv::roundToMs(*result), hv::roundToMs(end));
}

void TestCountDown::remaining_data()
{
    QTest::addColumn<qint64>("msLeft");
    QTest::addColumn<QString>("text");
    QTest::newRow("four minutes twelve") << qint64(252000) << "00:04:12";
    // 1999 ms show as 1 s, because the part of a second is cut off and not rounded.
    QTest::newRow("fraction of a second dropped") << qint64(1999) << "00:00:01";
    QTest::newRow("255 minutes") << qint64(255 * 60000) << "04:15:00";
    QTest::newRow("none left") << qint64(0) << "00:00:00";
    // An end 1.5 s in the past shows zero and not a negative time.
    QTest::newRow("end passed") << qint64(-1500) << "00:00:00";
    // 86380 s are a day less 20 s, which is what is left at 14:30:20 of an alarm for 14:30
    // tomorrow.
    QTest::newRow("alarm almost a day ahead") << qint64(86380000) << "23:59:40";
}

void TestCountDown::remaining()
{
    QFETCH(qint64, msLeft);
    QFETCH(QString, text);
    const TDateTime end = hv::toDateTime(At143020) + msLeft / hv::MsPerDay;
    QCOMPARE(hv::remainingText(end, At143020, QLocale::c()), text);
}

void TestCountDown::trayHint_data()
{
    QTest::addColumn<bool>("workRunning");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("hint");
    QTest::newRow("counting, comment") << true << "Tea"
                                       << "anna 2:15:07    Tea 0:04:12";
    QTest::newRow("counting, no comment") << true << ""
                                          << "anna 2:15:07    Count Down: 0:04:12";
    // The user name and work time go, but the four blanks that separate them from the count-down
    // stay.
    QTest::newRow("not counting, comment") << false << "Tea"
                                           << "    Tea 0:04:12";
    QTest::newRow("not counting, no comment") << false << ""
                                              << "    Count Down: 0:04:12";
}

void TestCountDown::trayHint()
{
    QFETCH(bool, workRunning);
    QFETCH(QString, comment);
    QFETCH(QString, hint);
    QCOMPARE(hv::countDownTrayHint(workRunning, QStringLiteral("anna"), QStringLiteral("2:15:07"),
                 comment, QStringLiteral("0:04:12")),
        hint);
}

void TestCountDown::startModel_data()
{
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<qint64>("msToEnd"); // -1: refused
    // clang-format off
    QTest::newRow("count-down")                << "5"   << ""   << ""   << qint64(300000);
    // The alarm would end in 29 min 40 s, so the 60000 ms prove that it was ignored.
    QTest::newRow("minutes win over an alarm") << "1"   << "15" << "00" << qint64(60000);
    // Empty minutes select the alarm: 14:31:00 less 14:30:20 is 40 s.
    QTest::newRow("alarm in 40 s")             << ""    << "14" << "31" << qint64(40000);
    QTest::newRow("256 minutes refused")       << "256" << ""   << ""   << qint64(-1);
    QTest::newRow("hour 24 refused")           << ""    << "24" << "0"  << qint64(-1);
    QTest::newRow("empty alarm refused")       << ""    << "14" << ""   << qint64(-1);
    // clang-format on
}

void TestCountDown::startModel()
{
    QFETCH(QString, minutes);
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(qint64, msToEnd);
    FakeClock clock(At143020);
    FakeBeeper beeper;
    CountDown countDown(&clock, &beeper);
    const bool accepted = msToEnd >= 0;
    QCOMPARE(countDown.Start(minutes, hour, minute), accepted);
    QCOMPARE(countDown.CountDownRunning(), accepted);
    // A refusal sounds exactly one error and leaves the model stopped; a good start is silent.
    QCOMPARE(beeper.sounds, accepted ? QStringList() : QStringList { QStringLiteral("error") });
    if (accepted)
        QCOMPARE(hv::roundToMs(countDown.CountDownEnd() - hv::toDateTime(At143020)), msToEnd);
    else
        QCOMPARE(countDown.phase(), CountDown::Phase::Stopped);
}

// Walks one count-down through its phases, moving the clock before a tick that should see a new
// time.
void TestCountDown::runToTimeOverAndStop()
{
    FakeClock clock(At143020);
    FakeBeeper beeper;
    CountDown countDown(&clock, &beeper);
    QVERIFY(countDown.Start(QStringLiteral("1"), QString(), QString()));
    QCOMPARE(countDown.tickInterval(), 1000);
    clock.advanceMs(59000);
    CountDown::Tick tick = countDown.tick();
    // timeText takes a part of a day, so one second is 1 / SecsPerDay.
    QCOMPARE(tick.remaining, hv::timeText(1 / hv::SecsPerDay));
    QVERIFY(!tick.timeUp);
    QVERIFY(countDown.CountDownRunning());
    // Now exactly at the end: reaching it counts as over, it need not be passed.
    clock.advanceMs(1000);
    tick = countDown.tick();
    QCOMPARE(tick.remaining, hv::timeText(0));
    QVERIFY(tick.timeUp);
    QCOMPARE(countDown.phase(), CountDown::Phase::TimeOver);
    QCOMPARE(countDown.tickInterval(), 600);
    // The tick that reports the end makes no sound itself.
    QVERIFY(beeper.sounds.isEmpty());
    // From now on each tick beeps, until Stop.
    tick = countDown.tick();
    // timeUp is reported once; later ticks carry neither it nor a text, so a caller can react to
    // it without remembering that it did.
    QVERIFY(tick.remaining.isEmpty() && !tick.timeUp);
    countDown.tick();
    QCOMPARE(beeper.sounds, QStringList(2, QStringLiteral("beep")));
    countDown.Stop();
    QCOMPARE(countDown.phase(), CountDown::Phase::Stopped);
    QCOMPARE(countDown.tickInterval(), 1000);
}

// Each call yields the next half of the blinking: feeding the result back turns Tea into an empty
// text and that into Tea again.
void TestCountDown::blink_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("next");
    QTest::newRow("text goes") << "Tea"
                               << "Tea"
                               << "";
    QTest::newRow("comment comes") << ""
                                   << "Tea"
                                   << "Tea";
    // With no comment a fixed text takes its place, so there is still something to blink.
    QTest::newRow("without comment") << ""
                                     << ""
                                     << "Time is over.";
}

void TestCountDown::blink()
{
    QFETCH(QString, shown);
    QFETCH(QString, comment);
    QFETCH(QString, next);
    QCOMPARE(hv::blinkText(shown, comment), next);
}

// No application object is created: nothing here uses an event loop.
QTEST_APPLESS_MAIN(TestCountDown)
#include "tst_countdown.moc"
