// The health reminders on the main window's counting tick, with the real Options dialog
// and popup, a fake clock and a fake sound player.

#include "controls/spinedit.h"
#include "core/localetexts.h"
#include "core/timelog.h"
#include "forms/errorbox.h"
#include "forms/filenameedit.h"
#include "forms/forms.h"
#include "forms/main.h"
#include "forms/messg.h"
#include "forms/options.h"
#include "tests/forms/mainwindowfixture.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {
const QDate Day(2026, 3, 11);
}

class TestRemindersMain : public QObject, private MainWindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void breakAtTheStepOfTheDayTotal();
    void dailyLimitWinsThenRepeats();
    void messageOrSoundAlone_data();
    void messageOrSoundAlone();
    void heldWhileOptionsHaveUnappliedChanges();
    void unplayableSoundSkipsThePopup();
    void heldWhileAnotherProgramIsFullScreen_data();
    void heldWhileAnotherProgramIsFullScreen();
    void heldRemindersComeAsOne();

private:
    // Starts the program for "tester" with a stored day total and starts counting.
    void startCounting(const QString& storedTotal);
    // One counting tick as the timer runs it.
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            clock->advanceMs(500);
            QVERIFY(QMetaObject::invokeMethod(find<QTimer>("TimerHourvane"), "timeout"));
        }
    }
    QString elapsed() const { return hv::timeText(work()->counter().RunningTotal()); }
    QString sound(const QString& name)
    {
        const QString path = dir->filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        return path;
    }

    FakeSoundPlayer player;
    FakeFullScreenWatch watch;
};

void TestRemindersMain::init()
{
    setUpFixture();
    player = FakeSoundPlayer();
    services.sound = &player;
    watch = FakeFullScreenWatch();
    services.fullScreen = &watch;
}

void TestRemindersMain::cleanup() { tearDownFixture(); }

void TestRemindersMain::startCounting(const QString& storedTotal)
{
    writeLog(hv::dayKey(QStringLiteral("tester"), hv::fromDate(Day)).toUtf8() + "="
        + storedTotal.toUtf8() + "\r\n");
    create(QDateTime(Day, QTime(10, 0)));
    createPopup();
    startUp();
    work()->btStartClick();
    QVERIFY(find<QPushButton>("btStop")->isEnabled());
    QCOMPARE(elapsed(), storedTotal);
}

void TestRemindersMain::breakAtTheStepOfTheDayTotal()
{
    const QString breakSound = sound(QStringLiteral("break.wav"));
    setOption(QStringLiteral("edRemindEverySound_Text"), breakSound);
    startCounting(QStringLiteral("00:29:50"));
    tick(19);
    QCOMPARE(elapsed(), QStringLiteral("00:29:59"));
    QVERIFY(player.played.isEmpty());
    QVERIFY(!popup->isVisible());

    tick(); // 0:30:00 on a whole second since the save
    QCOMPARE(player.played, QStringList { breakSound });
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->lMessage->text(), QStringLiteral("Take a break for 5 minutes"));
    QCOMPARE(popup->windowTitle(),
        QStringLiteral("Hourvane ") + hv::timeText(hv::toDateTime(clock->now())));

    tick(); // 0:30:00.5: the half tick fires nothing
    tick(2); // 0:30:01
    QCOMPARE(player.played.size(), 1);
    QVERIFY(errors.isEmpty());
}

void TestRemindersMain::dailyLimitWinsThenRepeats()
{
    const QString breakSound = sound(QStringLiteral("break.wav"));
    const QString limitSound = sound(QStringLiteral("limit.wav"));
    setOption(QStringLiteral("edRemindEverySound_Text"), breakSound);
    setOption(QStringLiteral("edRemindDoneSound_Text"), QLatin1Char('"') + limitSound + '"');
    setOption(QStringLiteral("cbRemindDoneAgain_Checked"), QStringLiteral("True"));
    startCounting(QStringLiteral("05:59:58"));
    tick(4); // 6:00:00: break and limit both due
    QCOMPARE(player.played, QStringList { limitSound });
    QCOMPARE(
        popup->lMessage->text(), QStringLiteral("You have worked enough. Take a rest for today"));
    popup->BitBtn1->click();

    tick(2 * 600); // 6:10:00: the repeat
    QCOMPARE(elapsed(), QStringLiteral("06:10:00"));
    QCOMPARE(player.played, (QStringList { limitSound, limitSound }));
    QVERIFY(popup->isVisible());
    QVERIFY(errors.isEmpty());
}

void TestRemindersMain::messageOrSoundAlone_data()
{
    QTest::addColumn<bool>("withSound");
    QTest::addColumn<QString>("message");
    QTest::newRow("sound alone") << true << "";
    QTest::newRow("popup alone") << false << "Stretch";
    QTest::newRow("neither") << false << "";
}

void TestRemindersMain::messageOrSoundAlone()
{
    QFETCH(bool, withSound);
    QFETCH(QString, message);
    const QString breakSound = sound(QStringLiteral("break.wav"));
    startCounting(QStringLiteral("00:59:59"));
    // Edits in the dialog take effect at once, applied or not.
    options->edRemindEverySound->setText(withSound ? breakSound : QString());
    options->edRemindEveryMessage->setText(message);
    tick(2);
    QCOMPARE(player.played, withSound ? QStringList { breakSound } : QStringList {});
    QCOMPARE(popup->isVisible(), !message.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(popup->lMessage->text(), message);
    QVERIFY(errors.isEmpty());
}

void TestRemindersMain::heldWhileOptionsHaveUnappliedChanges()
{
    startCounting(QStringLiteral("00:29:59"));
    options->show();
    options->edRemindEveryMessage->setText(QStringLiteral("Walk around"));
    QVERIFY(options->btApply->isEnabled());
    tick(2); // 0:30:00 while the dialog shows unapplied changes
    QVERIFY(!popup->isVisible());

    // Applied, the dialog still open: the reminders test again.
    options->btApply->click();
    tick(2 * 1800); // 1:00:00
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->lMessage->text(), QStringLiteral("Walk around"));
    options->hide();
    QVERIFY(errors.isEmpty());
}

void TestRemindersMain::unplayableSoundSkipsThePopup()
{
    const QString noise = sound(QStringLiteral("noise.wav"));
    setOption(QStringLiteral("edRemindEverySound_Text"), noise);
    setOption(QStringLiteral("edRemindEvery_Value"), QStringLiteral("1"));
    player.failText = QStringLiteral("'noise.wav' is not a wave file");
    startCounting(QStringLiteral("00:29:59"));
    tick();
    const int probes = saver.calls;
    tick(); // 0:30:00
    // Shown in a box that does not wait, so the tick goes on: a modal box would hold the
    // timer, and with it the display, the reminders and the screen-saver pause.
    const QStringList noiseBox { QStringLiteral("'noise.wav' is not a wave file.") };
    QCOMPARE(errorBoxTexts(), noiseBox);
    QVERIFY(errors.isEmpty());
    QVERIFY(!popup->isVisible());
    QCOMPARE(saver.calls, probes + 1);
    QVERIFY(find<QPushButton>("btStop")->isEnabled());
    tick(2);
    QCOMPARE(elapsed(), QStringLiteral("00:30:01"));
    // The next reminder fails the same way while the box is open: still one box.
    tick(118); // 0:31:00
    QCOMPARE(player.played.size(), 0);
    QCOMPARE(errorBoxTexts(), noiseBox);
    QVERIFY(!popup->isVisible());
    // Once closed, the next failure opens it again.
    errorBoxes().constFirst()->close();
    tick(120); // 0:32:00
    QCOMPARE(errorBoxTexts(), noiseBox);
}

void TestRemindersMain::heldWhileAnotherProgramIsFullScreen_data()
{
    QTest::addColumn<bool>("hold");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("held");
    QTest::newRow("held while full screen") << true << true << true;
    QTest::newRow("option off") << false << true << false;
    QTest::newRow("no full-screen window") << true << false << false;
}

void TestRemindersMain::heldWhileAnotherProgramIsFullScreen()
{
    QFETCH(bool, hold);
    QFETCH(bool, fullScreen);
    QFETCH(bool, held);
    const QString breakSound = sound(QStringLiteral("break.wav"));
    setOption(QStringLiteral("edRemindEverySound_Text"), breakSound);
    setOption(QStringLiteral("cbHoldInFullScreen_Checked"), hold ? "True" : "False");
    watch.fullScreen = fullScreen;
    startCounting(QStringLiteral("00:29:59"));
    tick(2); // 0:30:00
    QCOMPARE(popup->isVisible(), !held);
    QCOMPARE(player.played.size(), held ? 0 : 1);
    tick(60);
    QCOMPARE(popup->isVisible(), !held);
    // The full-screen window leaves: the held reminder comes at the next tick.
    watch.fullScreen = false;
    tick();
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->lMessage->text(), QStringLiteral("Take a break for 5 minutes"));
    QCOMPARE(player.played, QStringList { breakSound });
    // Nothing waits any more: the desktop is not asked on the ticks between reminders.
    const int asked = watch.calls;
    tick(20);
    QCOMPARE(watch.calls, asked);
    QVERIFY(errors.isEmpty());
}

// Two reminders due behind one full-screen window: one popup with the latest, also when
// counting stopped meanwhile.
void TestRemindersMain::heldRemindersComeAsOne()
{
    const QString breakSound = sound(QStringLiteral("break.wav"));
    const QString limitSound = sound(QStringLiteral("limit.wav"));
    setOption(QStringLiteral("edRemindEverySound_Text"), breakSound);
    setOption(QStringLiteral("edRemindDoneSound_Text"), limitSound);
    setOption(QStringLiteral("edRemindEvery_Value"), QStringLiteral("1"));
    setOption(QStringLiteral("edRemindDone_Value"), QStringLiteral("1"));
    setOption(QStringLiteral("cbHoldInFullScreen_Checked"), QStringLiteral("True"));
    watch.fullScreen = true;
    startCounting(QStringLiteral("00:58:59"));
    tick(2); // 0:59:00: the break
    QCOMPARE(work()->reminderHold().held(), Reminder::Break);
    tick(120); // 1:00:00: the daily limit
    QCOMPARE(work()->reminderHold().held(), Reminder::DailyLimit);
    work()->btStopClick();
    tick(10);
    QVERIFY(!popup->isVisible());
    watch.fullScreen = false;
    tick();
    QVERIFY(popup->isVisible());
    QCOMPARE(
        popup->lMessage->text(), QStringLiteral("You have worked enough. Take a rest for today"));
    QCOMPARE(player.played, QStringList { limitSound });
    QVERIFY(errors.isEmpty());
}

QTEST_MAIN(TestRemindersMain)
#include "tst_reminders_main.moc"
