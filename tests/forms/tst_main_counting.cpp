// The main window's start-up and working-time counting, driven through a fake clock, a fake
// screen saver and direct calls of the half-second tick.

#include "controls/catctl97.h"
#include "controls/spinedit.h"
#include "controls/statusline.h"
#include "core/hverror.h"
#include "core/localetexts.h"
#include "core/timelog.h"
#include "forms/errorbox.h"
#include "forms/forms.h"
#include "forms/main.h"
#include "forms/options.h"
#include "tests/forms/mainwindowfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
const QDate Day1(2026, 3, 11);
const QDate Day2(2026, 3, 12);
}

class TestMainCounting : public QObject, private MainWindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void startUpWithoutLog();
    void logonNameLimit_data();
    void logonNameLimit();
    void autoStart_data();
    void autoStart();
    void unreadableLogAtStartUp();
    void startStopWithinSecond_data();
    void startStopWithinSecond();
    void typingShowsStoredTotal();
    void enterStarts();
    void saveInterval_data();
    void saveInterval();
    void trayTipWhileCounting();
    void screenSaverPauseAndResume();
    void screenSaverOptionOff();
    void idlePauseShowsAsStopped();
    void failedSaveOnTick();
    void tickGoesOnBehindErrorBox();
    void failedSaveAtStop();
    void failedSaveAtClosing();
    void unreadableTotalRefusesStart();
    void unreadableLogRefusesStart();
    void userNameWithEquals();

private:
    // A case that has not created the windows starts on Day1 at 9:00.
    void startUp()
    {
        if (!w)
            create(QDateTime(Day1, QTime(9, 0)));
        MainWindowFixture::startUp();
    }
    // The day total stored in the file for tester on a day; empty when there is no line.
    QString stored(const QDate& day, const QString& user = QStringLiteral("tester")) const;
    void tick(int count = 1);
    // Ticks through the given seconds as the timer runs them: through its connection.
    void timerTicks(int seconds);
    // Ticks through the given seconds (two ticks a second), clocks moving with them.
    void run(int seconds) { tick(seconds * 2); }
    QString shown() const { return find<StatusLine>("StatusBar1")->panelText(1); }
    // The window shows counting by its Stop button.
    bool counting() const { return find<QPushButton>("btStop")->isEnabled(); }
    static QString key(const QDate& day, const QString& user = QStringLiteral("tester"))
    {
        return hv::dayKey(user, hv::fromDate(day));
    }
};

void TestMainCounting::init() { setUpFixture(); }

void TestMainCounting::cleanup() { tearDownFixture(); }

QString TestMainCounting::stored(const QDate& day, const QString& user) const
{
    TimeLog log;
    log.setBytes(logBytes());
    return log.readValue(key(day, user));
}

void TestMainCounting::tick(int count)
{
    for (int i = 0; i < count; ++i) {
        clock->advanceMs(500);
        w->TimerHourvaneTimer();
    }
}

void TestMainCounting::timerTicks(int seconds)
{
    for (int i = 0; i < seconds * 2; ++i) {
        clock->advanceMs(500);
        QVERIFY(QMetaObject::invokeMethod(find<QTimer>("TimerHourvane"), "timeout"));
    }
}

void TestMainCounting::startUpWithoutLog()
{
    startUp();
    QCOMPARE(find<TCatEdit97>("edUser")->text(), QStringLiteral("tester"));
    QCOMPARE(shown(), QStringLiteral("00:00:00"));
    QVERIFY(!counting());
    QVERIFY(find<QPushButton>("btStart")->isEnabled());
    QVERIFY(!find<QPushButton>("btStop")->isEnabled());
    QVERIFY(find<QAction>("mnStart")->isEnabled());
    QVERIFY(!find<QAction>("mnStop")->isEnabled());
    QVERIFY(!QFile::exists(logPath())); // nothing is written before a Start
    QVERIFY(errors.isEmpty());
}

void TestMainCounting::logonNameLimit_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("49 bytes taken whole")
        << QString(49, QLatin1Char('a')) << QString(49, QLatin1Char('a'));
    QTest::newRow("50 bytes give an empty field") << QString(50, QLatin1Char('a')) << QString();
    QTest::newRow("no name") << QString() << QString();
}

void TestMainCounting::logonNameLimit()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    logon.name = name;
    setOption(QStringLiteral("cbAutoStartTimer_Checked"), QStringLiteral("True"));
    startUp();
    QCOMPARE(find<TCatEdit97>("edUser")->text(), expected);
    QCOMPARE(find<QPushButton>("btStop")->isEnabled(), !expected.isEmpty());
    QCOMPARE(counting(), !expected.isEmpty()); // no auto start without a name
    QCOMPARE(shown(), expected.isEmpty() ? QString() : QStringLiteral("00:00:00"));
}

void TestMainCounting::autoStart_data()
{
    QTest::addColumn<QString>("autoStart");
    QTest::addColumn<QString>("autoHide");
    QTest::addColumn<bool>("running");
    QTest::addColumn<bool>("visible");
    QTest::newRow("off") << "False"
                         << "True" << false << true;
    QTest::newRow("on, shown") << "True"
                               << "False" << true << true;
    QTest::newRow("on, hidden to the tray") << "True"
                                            << "True" << true << false;
}

void TestMainCounting::autoStart()
{
    QFETCH(QString, autoStart);
    QFETCH(QString, autoHide);
    QFETCH(bool, running);
    QFETCH(bool, visible);
    setOption(QStringLiteral("cbAutoStartTimer_Checked"), autoStart);
    setOption(QStringLiteral("cbAutoHide_Checked"), autoHide);
    startUp();
    QCOMPARE(counting(), running);
    QCOMPARE(w->isVisible(), visible);
    QCOMPARE(tray.animated, running);
    QCOMPARE(find<QMenu>("popMainMenu")->defaultAction(),
        visible ? find<QAction>("mnHide") : find<QAction>("mnRestore"));
    QVERIFY(errors.isEmpty());
}

void TestMainCounting::unreadableLogAtStartUp()
{
    // A folder in the log's place exists but cannot be read as a file.
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("hourvane.txt")));
    setOption(QStringLiteral("cbAutoStartTimer_Checked"), QStringLiteral("True"));
    setOption(QStringLiteral("mnServiceHourvane_Checked"), QStringLiteral("False"));
    setOption(QStringLiteral("mnServiceCountDown_Checked"), QStringLiteral("True"));
    startUp();
    QCOMPARE(errors,
        QStringList(QStringLiteral("Cannot open file %1: Is a directory.")
                        .arg(dir->filePath("hourvane.txt"))));
    QVERIFY(!counting()); // no auto start
    QCOMPARE(shown(), QStringLiteral("00:00:00"));
    QVERIFY(work()->isVisible()); // the stored service was not selected
}

void TestMainCounting::startStopWithinSecond_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no line yet") << QByteArray() << QStringLiteral("00:00:00");
    QTest::newRow("line of the day") << QByteArray("=01:02:03\r\n") << QStringLiteral("01:02:03");
}

void TestMainCounting::startStopWithinSecond()
{
    QFETCH(QByteArray, log);
    QFETCH(QString, expected);
    if (!log.isEmpty())
        writeLog(key(Day1).toUtf8() + log);
    startUp();
    find<QPushButton>("btStart")->click();
    QVERIFY(counting());
    QVERIFY(!find<QPushButton>("btStart")->isEnabled());
    QVERIFY(find<QPushButton>("btStop")->isEnabled());
    QVERIFY(find<TCatEdit97>("edUser")->isReadOnly());
    QCOMPARE(find<TCatEdit97>("edUser")->palette().color(QPalette::Base), QColor(192, 192, 192));
    clock->advanceMs(400);
    find<QPushButton>("btStop")->click();
    QVERIFY(!counting());
    QVERIFY(!find<TCatEdit97>("edUser")->isReadOnly());
    QCOMPARE(stored(Day1), expected);
    QCOMPARE(logBytes(), key(Day1).toUtf8() + "=" + expected.toUtf8() + "\r\n");
}

void TestMainCounting::typingShowsStoredTotal()
{
    writeLog(key(Day1, QStringLiteral("bob")).toUtf8() + "=03:00:00\r\n");
    startUp();
    find<TCatEdit97>("edUser")->setText(QStringLiteral("Bob"));
    QCOMPARE(shown(), QStringLiteral("03:00:00"));
    find<TCatEdit97>("edUser")->setText(QString());
    QCOMPARE(shown(), QString());
    QVERIFY(!find<QPushButton>("btStart")->isEnabled());
    QVERIFY(!find<QAction>("mnStart")->isEnabled());
    find<TCatEdit97>("edUser")->setText(QStringLiteral("bob"));
    work()->btStartClick();
    run(10);
    work()->btStopClick();
    // The found line is rewritten with the name as typed now.
    QCOMPARE(logBytes(), key(Day1, QStringLiteral("bob")).toUtf8() + "=03:00:10\r\n");
}

void TestMainCounting::enterStarts()
{
    startUp();
    find<TCatEdit97>("edUser")->setFocus();
    QTest::keyClick(find<TCatEdit97>("edUser"), Qt::Key_Return);
    QVERIFY(counting());
    QVERIFY(!find<TCatEdit97>("edUser")->hasFocus());
    // The focus moves to Stop, a visible control, and Space there stops the count.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(find<QPushButton>("btStop")));
    QTest::keyClick(find<QPushButton>("btStop"), Qt::Key_Space);
    QVERIFY(!counting());
    // Tab to Start, and Enter there starts counting again.
    find<TCatEdit97>("edUser")->setFocus();
    QTest::keyClick(find<TCatEdit97>("edUser"), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(find<QPushButton>("btStart")));
    QTest::keyClick(find<QPushButton>("btStart"), Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(counting());
}

void TestMainCounting::saveInterval_data()
{
    QTest::addColumn<int>("changeAtTick"); // 0: no change
    QTest::addColumn<int>("newMinutes");
    QTest::addColumn<int>("firstSaveTick"); // 0: none within 1500 ticks
    QTest::newRow("default five minutes") << 0 << 5 << 600;
    QTest::newRow("lowered ahead of the count") << 100 << 1 << 120;
    QTest::newRow("lowered behind the count") << 200 << 1 << 0;
    QTest::newRow("raised") << 500 << 6 << 720;
}

void TestMainCounting::saveInterval()
{
    QFETCH(int, changeAtTick);
    QFETCH(int, newMinutes);
    QFETCH(int, firstSaveTick);
    startUp();
    work()->btStartClick();
    const int last = firstSaveTick ? firstSaveTick : 1500;
    for (int n = 1; n <= last; ++n) {
        if (n == changeAtTick)
            options->edSaveTime->setValue(newMinutes);
        tick();
        if (n < firstSaveTick || !firstSaveTick)
            QVERIFY2(stored(Day1).isEmpty(), qPrintable(QStringLiteral("saved at tick %1").arg(n)));
    }
    if (firstSaveTick) {
        QCOMPARE(stored(Day1), hv::timeText(firstSaveTick / 2 / hv::SecsPerDay));
    } else {
        // Only a forced save writes: the one of Stop.
        find<QPushButton>("btStop")->click();
        QCOMPARE(stored(Day1), QStringLiteral("00:12:30"));
    }
}

void TestMainCounting::trayTipWhileCounting()
{
    startUp();
    work()->btStartClick();
    run(3);
    QCOMPARE(tray.tip, QStringLiteral("tester 00:00:03"));
    tick(); // half a second: display and tip are refreshed once a second
    QCOMPARE(tray.tip, QStringLiteral("tester 00:00:03"));
}

void TestMainCounting::screenSaverPauseAndResume()
{
    setOption(QStringLiteral("cbAutoHide_Checked"), QStringLiteral("True"));
    startUp();
    work()->btStartClick();
    QVERIFY(!w->isVisible());
    w->mnRestoreClick();
    run(10);
    saver.running = true;
    tick();
    QVERIFY(!counting());
    QCOMPARE(stored(Day1), QStringLiteral("00:00:10"));
    QVERIFY(w->isVisible()); // stopping does not hide
    run(60);
    QCOMPARE(stored(Day1), QStringLiteral("00:00:10"));
    saver.running = false;
    tick();
    QVERIFY(counting());
    QVERIFY(!w->isVisible()); // the new start hides with auto hide on
    QCOMPARE(shown(), QStringLiteral("00:00:10"));
    run(5);
    QCOMPARE(shown(), QStringLiteral("00:00:15"));
}

// What a user sees of the idle pause: the total at the last input, the controls and the tray
// of a stopped count; the first input counts on from that total.
void TestMainCounting::idlePauseShowsAsStopped()
{
    setOption(QStringLiteral("cbPauseIdle_Checked"), QStringLiteral("True"));
    setOption(QStringLiteral("edPauseIdle_Value"), QStringLiteral("1"));
    create(QDateTime(Day1, QTime(9, 0)));
    FakeIdleProbe idle(clock.get());
    work()->counter().setIdleProbe(&idle);
    idle.input();
    startUp();
    work()->btStartClick();
    run(10);
    idle.input();
    QVERIFY(tray.animated);
    run(59);
    QVERIFY(counting());
    QCOMPARE(shown(), QStringLiteral("00:01:09"));
    run(1); // a minute without input
    QVERIFY(!counting());
    QVERIFY(work()->counter().PausedByIdle());
    QCOMPARE(shown(), QStringLiteral("00:00:10"));
    QCOMPARE(stored(Day1), QStringLiteral("00:00:10"));
    QVERIFY(!tray.animated);
    QVERIFY(find<QPushButton>("btStart")->isEnabled());
    QVERIFY(!find<QPushButton>("btStop")->isEnabled());
    run(600);
    QCOMPARE(shown(), QStringLiteral("00:00:10"));
    idle.input();
    run(5);
    QVERIFY(counting());
    QVERIFY(tray.animated);
    // Counted from the input on; the display shows whole seconds since the resuming tick.
    tick();
    QCOMPARE(shown(), QStringLiteral("00:00:15"));
    QVERIFY(errors.isEmpty());
}

void TestMainCounting::screenSaverOptionOff()
{
    setOption(QStringLiteral("cbPauseScreenSaver_Checked"), QStringLiteral("False"));
    startUp();
    work()->btStartClick();
    saver.running = true;
    run(10);
    QVERIFY(counting());
    QCOMPARE(shown(), QStringLiteral("00:00:10"));
    // Turned off during a pause: counting starts again as if the saver had gone.
    options->cbPauseScreenSaver->setChecked(true);
    tick();
    options->cbPauseScreenSaver->setChecked(false);
    tick();
    QVERIFY(counting());
}

void TestMainCounting::failedSaveOnTick()
{
    setOption(QStringLiteral("edSaveTime_Value"), QStringLiteral("1"));
    startUp();
    work()->btStartClick();
    run(30);
    // A folder in the log's place: the save can neither read nor replace it.
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("hourvane.txt")));
    const QString cannotSave = QStringLiteral("Cannot create file %1: Is a directory.")
                                   .arg(dir->filePath("hourvane.txt"));
    timerTicks(30); // the first automatic save, at one minute
    QCOMPARE(errorBoxTexts(), QStringList(cannotSave));
    QVERIFY(errors.isEmpty()); // no modal box: it would have stopped the timer
    QVERIFY(counting());

    // Three more failed intervals: the tick goes on behind the one box.
    timerTicks(3 * 60 + 15);
    QCOMPARE(errorBoxTexts(), QStringList(cannotSave));
    QCOMPARE(shown(), QStringLiteral("00:04:15"));

    // The screen saver stops counting although the save that goes with the pause fails; the
    // count waits in memory and the box stays the only one.
    saver.running = true;
    tick();
    QVERIFY(!counting());
    QCOMPARE(shown(), QStringLiteral("00:04:15"));
    QCOMPARE(errorBoxTexts(), QStringList(cannotSave));
    run(150); // the retry on the save interval fails too: still one box
    QCOMPARE(shown(), QStringLiteral("00:04:15"));
    QCOMPARE(errorBoxTexts(), QStringList(cannotSave));
    QVERIFY(logBytes().isEmpty());

    // The fault gone, the next retry stores the count of the pause without a click.
    QVERIFY(QDir(dir->path()).rmdir(QStringLiteral("hourvane.txt")));
    run(60);
    QCOMPARE(stored(Day1), QStringLiteral("00:04:15"));
    // Counting goes on from it when the screen saver has gone; the box waits for its OK.
    saver.running = false;
    tick();
    QVERIFY(counting());
    run(5);
    work()->btStopClick();
    QCOMPARE(stored(Day1), QStringLiteral("00:04:20"));
    QCOMPARE(errorBoxes().size(), 1);
    errorBoxes().constFirst()->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(errorBoxes().isEmpty());
    QVERIFY(errors.isEmpty());
}

void TestMainCounting::tickGoesOnBehindErrorBox()
{
    // The real timer and the real box: a box that waited inside the timer's handler would
    // hold the timer until it closed.
    setErrorBoxHandler({});
    setOption(QStringLiteral("edSaveTime_Value"), QStringLiteral("1"));
    startUp();
    work()->btStartClick();
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("hourvane.txt")));
    bool heldByModalBox = false;
    QTimer watchdog;
    watchdog.setInterval(2000);
    connect(&watchdog, &QTimer::timeout, this, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            heldByModalBox = true;
            modal->close();
        }
    });
    watchdog.start();
    find<QTimer>("TimerHourvane")->setInterval(1);
    find<QTimer>("TimerHourvane")->start();
    QTRY_COMPARE_WITH_TIMEOUT(errorBoxes().size(), 1, 10000);
    // Each tick asks the screen saver probe.
    const int before = saver.calls;
    QTRY_VERIFY_WITH_TIMEOUT(saver.calls >= before + 20, 10000);
    find<QTimer>("TimerHourvane")->stop();
    QVERIFY(!heldByModalBox);
    QCOMPARE(errorBoxes().size(), 1);
    QVERIFY(counting());
}

void TestMainCounting::failedSaveAtStop()
{
    startUp();
    work()->btStartClick();
    run(10);
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("hourvane.txt")));
    find<QPushButton>("btStop")->click();
    QCOMPARE(errors,
        QStringList(QStringLiteral("Cannot create file %1: Is a directory.")
                        .arg(dir->filePath("hourvane.txt"))));
    QVERIFY(counting());
    QVERIFY(find<QPushButton>("btStop")->isEnabled());
    QVERIFY(QDir(dir->path()).rmdir(QStringLiteral("hourvane.txt")));
    run(5);
    find<QPushButton>("btStop")->click();
    QVERIFY(!counting());
    QCOMPARE(stored(Day1), QStringLiteral("00:00:15"));
}

void TestMainCounting::failedSaveAtClosing()
{
    startUp();
    work()->btStartClick();
    run(10);
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("hourvane.txt")));
    QSignalSpy closed(w.get(), &TformHourvane::mainWindowClosed);
    QVERIFY(w->close());
    QCOMPARE(closed.count(), 1);
    QVERIFY(errors.isEmpty());
}

void TestMainCounting::unreadableTotalRefusesStart()
{
    const QByteArray log = key(Day1).toUtf8() + "=garbage\r\nother line\r\n";
    writeLog(log);
    startUp();
    QCOMPARE(shown(), QString());
    // The status line's tip tells why the total is missing.
    QVERIFY(find<StatusLine>("StatusBar1")
                ->panel(1)
                ->toolTip()
                .contains(QStringLiteral("'garbage' is not a valid time")));
    find<QPushButton>("btStart")->click();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QStringLiteral("'garbage' is not a valid time")),
        qPrintable(errors.first()));
    QVERIFY(!counting());
    run(700);
    QVERIFY(w->close());
    QCOMPARE(logBytes(), log);
}

void TestMainCounting::unreadableLogRefusesStart()
{
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("hourvane.txt")));
    startUp();
    errors.clear();
    find<QPushButton>("btStart")->click();
    QVERIFY(!counting());
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.first().contains(QStringLiteral("Cannot open file")));
}

void TestMainCounting::userNameWithEquals()
{
    startUp();
    find<TCatEdit97>("edUser")->setText(QStringLiteral("a=b"));
    find<QPushButton>("btStart")->click();
    QCOMPARE(errors, QStringList(QStringLiteral("A user name cannot contain \"=\"")));
    QVERIFY(!counting());
    QVERIFY(!QFile::exists(logPath()));
}

QTEST_MAIN(TestMainCounting)
#include "tst_main_counting.moc"
