/*
 * Drives the count-down panel inside a real main window whose clock, sounds, tray icon and logon
 * name are fakes. init() builds the window anew; a test then fills the panel's fields, calls its
 * slots or sends keys and clicks, and reads the outcome from the status line, the buttons, the
 * menu actions and the fakes. Time passes by moving the fake clock and then calling the timer's
 * handler by hand, in that order, so that the tick sees the new time. Tests that answer the modal
 * picker go through pick(), which arranges the answer before making the call that opens it.
 */
#include "controls/catctl97.h"
#include "controls/statusline.h"
#include "core/options.h"
#include "forms/countdownpanel.h"
#include "forms/formset.h"
#include "forms/inputstrings.h"
#include "forms/main.h"
#include "forms/workingtimepanel.h"
#include "tests/forms/findwidget.h"
#include "tests/forms/pickeranswer.h"
#include "tests/support/fakes.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {
// The 20 seconds matter: the alarm test relies on the next full minute, 14:31, being 40 seconds
// away.
const QDateTime Start(QDate(2026, 3, 11), QTime(14, 30, 20));
}

// Qt Test runs init() and cleanup() around each test, and around each row where a slot ending in
// _data supplies rows for the slot of the same name. State therefore does not carry over from one
// row to the next, except in members that init() leaves alone.
class TestCountDownPanel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void startState();
    void modeFieldsEmptyEachOther();
    void startEnabled_data();
    void startEnabled();
    void keys();
    void badInput_data();
    void badInput();
    void runShowsRemainingTime_data();
    void runShowsRemainingTime();
    void alarmRingsAtItsMinute();
    void timeUpRestoresOnceAndBlinks();
    void stopFromTimeUp();
    void stopWhileRunning();
    void trayStartSelectsService();
    void commentPicker();
    void commentCancelRemovesComment();
    void userPicker();
    void userPickerKeys_data();
    void userPickerKeys();

private:
    // Puts the panel into one of its two modes, alarm time or minutes, or empties it with three
    // empty strings.
    void setFields(const QString& hour, const QString& minute, const QString& countDown);
    // Makes a call that may open the picker and lets the script answer it; the outcome is left in
    // m_scriptRan and m_leftOpen.
    void pick(const Script& script, const std::function<void()>& call);
    // Text of one section of the count-down's status line: 0 holds the comment or a message, 1 the
    // remaining time or "Stopped".
    QString panel(int i) const { return find<StatusLine>("StatusBar2")->panelText(i); }
    // Looks a control up by its object name below the main window, so it can be used only between
    // init() and cleanup(), while w is set.
    template <class T> T* find(const char* name) const { return findWidget<T>(w.get(), name); }
    WorkingTimePanel* work() const { return find<WorkingTimePanel>("pFormHourvane"); }
    CountDownPanel* countDownPanel() const { return find<CountDownPanel>("pFormCountDown"); }

    // Services hands the window plain pointers to the four fakes, so they must outlive it. w is
    // declared after them and is therefore destroyed before them.
    std::unique_ptr<FakeClock> clock;
    FakeBeeper beeper;
    FakeTrayIcon tray;
    FakeLogonName logon;
    std::unique_ptr<TformHourvane> w;
    TformInputStrings* picker = nullptr; // the main window's
    // Reported through answerPicker(): whether the script got a dialog to act on. Rows that expect
    // no dialog check that it is false.
    bool m_scriptRan = false;
    // Also reported through answerPicker(): whether the dialog was still open when the script had
    // finished.
    bool m_leftOpen = false;
};

// Clears what the fakes recorded before the window is built, so that sounds, tips or animation
// from an earlier test cannot count in this one. The clock can be replaced here because cleanup()
// has already destroyed the window that was using the old one.
void TestCountDownPanel::init()
{
    clock = std::make_unique<FakeClock>(Start);
    beeper.sounds.clear();
    tray = FakeTrayIcon();
    Services services;
    services.clock = clock.get();
    services.beeper = &beeper;
    services.tray = &tray;
    services.logon = &logon;
    w = std::make_unique<TformHourvane>(services);
    // No start-up from the time log and no counting tick: these tests drive the count-down.
    w->FirstActivation = false;
    find<QTimer>("TimerHourvane")->stop();
    w->show();
    // Fetched up front because answerPicker() has to be given the dialog before the call under
    // test opens it.
    picker = w->forms().picker();
}

void TestCountDownPanel::cleanup()
{
    // The picker is the window's own, so the pointer is dropped before the window goes.
    picker = nullptr;
    w.reset();
}

// Relies on the panel's own rule that filling one mode empties the other. The order counts: the
// alarm fields come first, so a count-down text written last is the one that stays.
void TestCountDownPanel::setFields(
    const QString& hour, const QString& minute, const QString& countDown)
{
    find<TCatEdit97>("edTimeAlarmHour")->setText(hour);
    find<TCatEdit97>("edTimeAlarmMinute")->setText(minute);
    // With "7", "30" and no count-down, the preset "10" is left for the panel itself to empty.
    // With three empty strings nothing else would remove the "10", so it is overwritten here.
    if (!countDown.isEmpty() || (hour.isEmpty() && minute.isEmpty()))
        find<TCatEdit97>("edTimeCountDown")->setText(countDown);
}

// The answer is armed first because the picker is modal: the call does not return until the dialog
// has been closed.
void TestCountDownPanel::pick(const Script& script, const std::function<void()>& call)
{
    answerPicker(this, picker, script, m_scriptRan, m_leftOpen);
    call();
}

// Checks the untouched window. Ten minutes are preset, so Start is possible at once, by button and
// by menu action alike.
void TestCountDownPanel::startState()
{
    QCOMPARE(countDownPanel()->size(), QSize(128, 58));
    QCOMPARE(find<TCatEdit97>("edTimeCountDown")->text(), QStringLiteral("10"));
    // isVisibleTo() asks whether a widget would show if the window did, so the answer does not
    // depend on the window being on the screen.
    QVERIFY(!find<QFrame>("BevelMode1")->isVisibleTo(w.get())
        && !find<QFrame>("BevelMode2")->isVisibleTo(w.get()));
    QCOMPARE(panel(1), QStringLiteral("Stopped"));
    QVERIFY(find<QPushButton>("btCountDownStart")->isEnabled());
    QVERIFY(find<QAction>("mnCountDownStart")->isEnabled());
    QVERIFY(!find<QPushButton>("btCountDownStop")->isEnabled());
    QVERIFY(!find<QAction>("mnCountDownStop")->isEnabled());
    QVERIFY(!find<QTimer>("TimerCountDown")->isActive());
    QVERIFY(!find<QToolButton>("SpeedButton1")->isEnabled()
        && !find<QToolButton>("SpeedButton2")->isEnabled());
    // The comment's holder is never seen.
    QVERIFY(!find<QLabel>("edCountDownComment")->isVisibleTo(w.get()));
}

// The alarm fields and the count-down field exclude each other, and Start follows from which of
// them hold text. Real key presses are used, so the rule is checked after each typed character.
void TestCountDownPanel::modeFieldsEmptyEachOther()
{
    // Service 2 is the count-down. Its panel has to be in view, because isVisible() below is false
    // for a child of a hidden panel.
    w->SelectService(2);
    QSignalSpy countDownChanges(find<TCatEdit97>("edTimeCountDown"), &QLineEdit::textChanged);
    QTest::keyClicks(find<TCatEdit97>("edTimeAlarmHour"), "7");
    QCOMPARE(find<TCatEdit97>("edTimeCountDown")->text(), QString());
    // The single change is the preset "10" becoming empty. A count of 2 would mean that the field
    // had been emptied again.
    QCOMPARE(countDownChanges.count(), 1);
    QVERIFY(find<QFrame>("BevelMode1")->isVisible() && find<QFrame>("BevelMode2")->isVisible());
    // An hour without a minute is not yet an alarm time.
    QVERIFY(!find<QPushButton>("btCountDownStart")->isEnabled());

    // Emptying a field that is empty already raises no change.
    QTest::keyClicks(find<TCatEdit97>("edTimeAlarmMinute"), "30");
    // Two more characters were typed, "3" and "0", and neither touched the count-down field again.
    QCOMPARE(countDownChanges.count(), 1);
    QVERIFY(find<QPushButton>("btCountDownStart")->isEnabled());

    // Emptying the two alarm fields changes their text too. That change must not empty the
    // count-down in turn, or the "5" just typed would be lost.
    QTest::keyClicks(find<TCatEdit97>("edTimeCountDown"), "5");
    QCOMPARE(find<TCatEdit97>("edTimeAlarmHour")->text(), QString());
    QCOMPARE(find<TCatEdit97>("edTimeAlarmMinute")->text(), QString());
    QCOMPARE(find<TCatEdit97>("edTimeCountDown")->text(), QStringLiteral("5"));
    QVERIFY(find<QPushButton>("btCountDownStart")->isEnabled());

    // Once shown, the frames stay, also when every field is empty.
    QTest::keyClick(find<TCatEdit97>("edTimeCountDown"), Qt::Key_Backspace);
    QVERIFY(!find<QPushButton>("btCountDownStart")->isEnabled());
    QVERIFY(!find<QAction>("mnCountDownStart")->isEnabled());
    QVERIFY(find<QFrame>("BevelMode1")->isVisible() && find<QFrame>("BevelMode2")->isVisible());
}

// "enabled" tells whether Start is offered and "starts" whether the input is then accepted. They
// differ for "x": the field holds text, which is enough to offer Start, but the text is no number.
void TestCountDownPanel::startEnabled_data()
{
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("countDown");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("starts");
    // clang-format off
    QTest::newRow("count-down")              << ""  << ""   << "10" << true  << true;
    QTest::newRow("count-down not a number") << ""  << ""   << "x"  << true  << false;
    QTest::newRow("hour only")               << "7" << ""   << ""   << false << false;
    QTest::newRow("minute only")             << ""  << "30" << ""   << false << false;
    QTest::newRow("both alarm fields")       << "7" << "30" << ""   << true  << true;
    QTest::newRow("nothing")                 << ""  << ""   << ""   << false << false;
    // clang-format on
}

// Runs each combination through Enter in the minute field, including the rows where that field is
// empty and the count-down is the mode in use.
void TestCountDownPanel::startEnabled()
{
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(QString, countDown);
    QFETCH(bool, enabled);
    QFETCH(bool, starts);
    setFields(hour, minute, countDown);
    QCOMPARE(find<QPushButton>("btCountDownStart")->isEnabled(), enabled);
    QCOMPARE(find<QAction>("mnCountDownStart")->isEnabled(), enabled);
    // Enter in the minute field starts only what Start could.
    find<TCatEdit97>("edTimeAlarmMinute")->setFocus();
    // keyClick() delivers the key to the named widget, and Enter here stands for pressing Start.
    QTest::keyClick(find<TCatEdit97>("edTimeAlarmMinute"), Qt::Key_Return);
    QCOMPARE(countDownPanel()->countDown().CountDownRunning(), starts);
    // Only a start refused for its input sounds the error.
    QCOMPARE(beeper.sounds.size(), enabled && !starts ? 1 : 0);
}

// Follows the keyboard path through the fields: Enter moves from hour to minute, Backspace in an
// empty minute field moves back, and Enter starts once a start is possible. The returnPressed
// spies tell whether the panel used the key up or let the line edit have it.
void TestCountDownPanel::keys()
{
    w->SelectService(2);
    QSignalSpy hourEnter(find<TCatEdit97>("edTimeAlarmHour"), &QLineEdit::returnPressed);
    QSignalSpy minuteEnter(find<TCatEdit97>("edTimeAlarmMinute"), &QLineEdit::returnPressed);

    find<TCatEdit97>("edTimeAlarmHour")->setFocus();
    QTest::keyClicks(find<TCatEdit97>("edTimeAlarmHour"), "7");
    QTest::keyClick(find<TCatEdit97>("edTimeAlarmHour"), Qt::Key_Return);
    // QCOMPARE needs both sides to be of one type, hence the cast to QWidget*.
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(find<TCatEdit97>("edTimeAlarmMinute")));
    // No signal: the key was used for moving the focus and did not reach the line edit's own
    // handling.
    QCOMPARE(hourEnter.count(), 0);

    // Start is not possible yet: Enter goes to the field.
    QTest::keyClick(find<TCatEdit97>("edTimeAlarmMinute"), Qt::Key_Return);
    QVERIFY(!countDownPanel()->countDown().CountDownRunning());
    QCOMPARE(minuteEnter.count(), 1);

    // The first Backspace finds "5" and deletes it, so the focus stays. The second finds the field
    // empty and goes back to the hour, whose "7" must survive the move.
    QTest::keyClicks(find<TCatEdit97>("edTimeAlarmMinute"), "5");
    QTest::keyClick(find<TCatEdit97>("edTimeAlarmMinute"), Qt::Key_Backspace);
    QCOMPARE(find<TCatEdit97>("edTimeAlarmMinute")->text(), QString());
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(find<TCatEdit97>("edTimeAlarmMinute")));
    QTest::keyClick(find<TCatEdit97>("edTimeAlarmMinute"), Qt::Key_Backspace);
    QCOMPARE(w->focusWidget(), static_cast<QWidget*>(find<TCatEdit97>("edTimeAlarmHour")));
    QCOMPARE(find<TCatEdit97>("edTimeAlarmHour")->text(), QStringLiteral("7"));

    QTest::keyClicks(find<TCatEdit97>("edTimeAlarmMinute"), "45");
    // The keypad's Enter has a key code of its own, so it is tried as well as Return.
    QTest::keyClick(find<TCatEdit97>("edTimeAlarmMinute"), Qt::Key_Enter);
    QVERIFY(countDownPanel()->countDown().CountDownRunning());
    // Still the one signal from before: this Enter started the run and was used up by it.
    QCOMPARE(minuteEnter.count(), 1);
    // A running count-down locks its fields, so it is stopped before the next mode is tried.
    countDownPanel()->btCountDownStopClick();

    QSignalSpy countDownEnter(find<TCatEdit97>("edTimeCountDown"), &QLineEdit::returnPressed);
    // Setting the minutes empties the alarm fields, which still held 7 and 45.
    find<TCatEdit97>("edTimeCountDown")->setText(QStringLiteral("3"));
    QTest::keyClick(find<TCatEdit97>("edTimeCountDown"), Qt::Key_Return);
    QVERIFY(countDownPanel()->countDown().CountDownRunning());
    QCOMPARE(countDownEnter.count(), 0);
    // The fake clock has not moved, so the run began at Start and ends 3 minutes later: 3 * 60 *
    // 1000 = 180000 ms.
    QCOMPARE(hv::roundToMs(countDownPanel()->countDown().CountDownEnd() - hv::toDateTime(Start)),
        qint64(180000));
}

// Each row fills what its mode needs, so Start is offered and the refusal comes from reading the
// values. Hour 24 and minute 60 are the first values past the end of a day and of an hour.
void TestCountDownPanel::badInput_data()
{
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("countDown");
    // clang-format off
    QTest::newRow("256 minutes")          << ""   << ""   << "256";
    QTest::newRow("-1 minutes")           << ""   << ""   << "-1";
    QTest::newRow("minutes not a number") << ""   << ""   << "ten";
    QTest::newRow("hour 24")              << "24" << "0"  << "";
    QTest::newRow("minute 60")            << "12" << "60" << "";
    QTest::newRow("hour not a number")    << "x"  << "10" << "";
    // clang-format on
}

// A refused start must leave nothing half done: no timer, no locked fields, no tray animation or
// tip, and the status line as it was.
void TestCountDownPanel::badInput()
{
    QFETCH(QString, hour);
    QFETCH(QString, minute);
    QFETCH(QString, countDown);
    setFields(hour, minute, countDown);
    find<QLabel>("edCountDownComment")->setText(QStringLiteral("Tea"));
    // The comment was written straight into its label, past the picker, so the controls are
    // brought up to date by hand.
    countDownPanel()->UpdateCountDownControls();
    QVERIFY(find<QPushButton>("btCountDownStart")->isEnabled());
    QTest::mouseClick(find<QPushButton>("btCountDownStart"), Qt::LeftButton);
    // The whole list is compared, so a second sound would fail the test as well.
    QCOMPARE(beeper.sounds, QStringList { QStringLiteral("error") });
    QVERIFY(!countDownPanel()->countDown().CountDownRunning());
    QVERIFY(!find<QTimer>("TimerCountDown")->isActive());
    QVERIFY(find<TCatEdit97>("edTimeCountDown")->isEnabled()
        && find<QPushButton>("btCountDownStart")->isEnabled());
    QCOMPARE(panel(0), QStringLiteral("Tea"));
    QCOMPARE(panel(1), QStringLiteral("Stopped"));
    QVERIFY(!tray.animated);
    QVERIFY(tray.tip.isEmpty());
}

// "hint" is the tray tip. Its first part, user and working time, appears only while working time
// is counted; then come four spaces, the comment or "Count Down:", and the remaining time.
void TestCountDownPanel::runShowsRemainingTime_data()
{
    QTest::addColumn<bool>("working");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<QString>("hint");
    // clang-format off
    QTest::newRow("counting, comment")
        << true << "Tea" << "Tea" << "anna 02:15:07    Tea 00:04:12";
    QTest::newRow("idle, no comment")
        << false << "" << "Time left:" << "    Count Down: 00:04:12";
    // clang-format on
}

// Starts a five-minute run, checks what it locks and unlocks, then makes one tick later on and
// reads the tray tip and the status line.
void TestCountDownPanel::runShowsRemainingTime()
{
    QFETCH(bool, working);
    QFETCH(QString, comment);
    QFETCH(QString, startText);
    QFETCH(QString, hint);
    find<QLabel>("edCountDownComment")->setText(comment);
    find<TCatEdit97>("edTimeCountDown")->setText(QStringLiteral("5"));
    countDownPanel()->btCountDownStartClick();
    QVERIFY(countDownPanel()->countDown().CountDownRunning());
    QVERIFY(find<QTimer>("TimerCountDown")->isActive());
    QCOMPARE(find<QTimer>("TimerCountDown")->interval(), 1000);
    QCOMPARE(panel(0), startText);
    // The time section stays empty until the first tick fills it.
    QCOMPARE(panel(1), QString());
    QVERIFY(!find<TCatEdit97>("edTimeCountDown")->isEnabled()
        && !find<TCatEdit97>("edTimeAlarmHour")->isEnabled()
        && !find<TCatEdit97>("edTimeAlarmMinute")->isEnabled()
        && !find<QToolButton>("btInputComment")->isEnabled());
    QVERIFY(!find<QPushButton>("btCountDownStart")->isEnabled()
        && !find<QAction>("mnCountDownStart")->isEnabled());
    QVERIFY(find<QPushButton>("btCountDownStop")->isEnabled()
        && find<QAction>("mnCountDownStop")->isEnabled());
    QVERIFY(tray.animated);

    // The user is entered in both rows. The idle row's tip leaves "anna" out, so it is counting
    // that brings the name in, not the filled field.
    find<TCatEdit97>("edUser")->setText(QStringLiteral("anna"));
    if (working) {
        w->options().setValue(Option::cbAutoHide, false);
        work()->btStartClick(); // counting, without a time log
        QVERIFY(find<QPushButton>("btStop")->isEnabled());
    }
    // The working time in the tip is taken from this status line's text, so a fixed text gives a
    // fixed tip.
    find<StatusLine>("StatusBar1")->setPanelText(1, QStringLiteral("02:15:07"));
    // 5 minutes are 300 s; less 48 s leaves 252 s, shown as 00:04:12. A single tick is enough,
    // because the remaining time comes from the clock and not from the number of ticks.
    clock->advanceMs(48000);
    countDownPanel()->TimerCountDownTimer();
    QCOMPARE(tray.tip, hint);
    QCOMPARE(panel(1), QStringLiteral("00:04:12"));
    QVERIFY(countDownPanel()->countDown().CountDownRunning());
}

// The alarm is due at 14:31:00, the start of its minute, which is 40 s after Start. After 39 s one
// second is left and the run goes on; at exactly zero the tick ends it.
void TestCountDownPanel::alarmRingsAtItsMinute()
{
    setFields(QStringLiteral("14"), QStringLiteral("31"), QString());
    countDownPanel()->btCountDownStartClick();
    clock->advanceMs(39000);
    countDownPanel()->TimerCountDownTimer();
    QVERIFY(countDownPanel()->countDown().CountDownRunning());
    QCOMPARE(panel(1), QStringLiteral("00:00:01"));
    clock->advanceMs(1000);
    countDownPanel()->TimerCountDownTimer();
    QVERIFY(!countDownPanel()->countDown().CountDownRunning());
    QCOMPARE(panel(0), QStringLiteral("Time is over."));
}

// The tick that finds the time over brings the window back and switches the timer to its blinking
// pace. Later ticks blink and beep but leave a window hidden again by the user alone.
void TestCountDownPanel::timeUpRestoresOnceAndBlinks()
{
    // Zero minutes is accepted input and gives a run that is over at its first tick.
    find<TCatEdit97>("edTimeCountDown")->setText(QStringLiteral("0"));
    countDownPanel()->btCountDownStartClick();
    // Another service is selected and the window hidden, so that both have to be undone by the
    // panel.
    w->SelectService(1);
    w->hide();

    clock->advanceMs(1000);
    countDownPanel()->TimerCountDownTimer();
    QVERIFY(!countDownPanel()->countDown().CountDownRunning());
    // The same timer goes on after the run has ended; its interval changes from 1000 to 600 ms and
    // it now paces the blinking.
    QVERIFY(find<QTimer>("TimerCountDown")->isActive());
    QCOMPARE(find<QTimer>("TimerCountDown")->interval(), 600);
    QCOMPARE(panel(0), QStringLiteral("Time is over."));
    QVERIFY(w->isVisible());
    QVERIFY(!tray.animated);
    // The tick that ends the run is silent; the beeps begin with the first blink.
    QVERIFY(beeper.sounds.isEmpty());
    // The inputs stay locked until Stop.
    QVERIFY(!find<TCatEdit97>("edTimeCountDown")->isEnabled()
        && !find<QPushButton>("btCountDownStart")->isEnabled());
    QVERIFY(find<QPushButton>("btCountDownStop")->isEnabled());

    // Hidden a second time, to see that the blinking does not restore it again.
    w->hide();
    const QStringList blink { QStringLiteral("Time is over."), QString(),
        QStringLiteral("Time is over.") };
    for (const QString& text : blink) {
        clock->advanceMs(600);
        countDownPanel()->TimerCountDownTimer();
        // Blinking uses the status line's single-text mode, which is separate from the texts of
        // its sections.
        QVERIFY(find<StatusLine>("StatusBar2")->simplePanel());
        QCOMPARE(find<StatusLine>("StatusBar2")->simpleText(), text);
    }
    // Three blinks give three beeps: the blink that shows an empty text beeps too.
    QCOMPARE(beeper.sounds, QStringList(3, QStringLiteral("beep")));
    QVERIFY(!w->isVisible());
    // The count-down service is forced back into view.
    QVERIFY(find<QAction>("mnServiceCountDown")->isChecked());
    // The window is hidden at this point, so isVisible() would be false whatever service is
    // selected.
    QVERIFY(countDownPanel()->isVisibleTo(w.get()));
}

// Stop must also end the blinking, when no count-down is running any more but the timer is.
void TestCountDownPanel::stopFromTimeUp()
{
    find<QLabel>("edCountDownComment")->setText(QStringLiteral("Tea"));
    find<TCatEdit97>("edTimeCountDown")->setText(QStringLiteral("0"));
    countDownPanel()->btCountDownStartClick();
    // The clock stays where it is: with zero minutes nothing is left at the first tick, which ends
    // the run. The second tick is the first blink, and it shows the comment in place of "Time is
    // over.".
    countDownPanel()->TimerCountDownTimer();
    countDownPanel()->TimerCountDownTimer();
    QCOMPARE(find<StatusLine>("StatusBar2")->simpleText(), QStringLiteral("Tea"));

    QTest::mouseClick(find<QPushButton>("btCountDownStop"), Qt::LeftButton);
    QVERIFY(!countDownPanel()->countDown().CountDownRunning());
    QVERIFY(!find<QTimer>("TimerCountDown")->isActive());
    // The single-text mode has to go, or the section texts checked next would not be what the user
    // sees.
    QVERIFY(!find<StatusLine>("StatusBar2")->simplePanel());
    QCOMPARE(panel(0), QStringLiteral("Tea"));
    QCOMPARE(panel(1), QStringLiteral("Stopped"));
    QVERIFY(find<TCatEdit97>("edTimeCountDown")->isEnabled()
        && find<QToolButton>("btInputComment")->isEnabled());
    QVERIFY(find<QPushButton>("btCountDownStart")->isEnabled()
        && !find<QPushButton>("btCountDownStop")->isEnabled());

    // A new run starts at the normal pace.
    countDownPanel()->btCountDownStartClick();
    // The blinking left the interval at 600 ms, so a start has to set it back.
    QCOMPARE(find<QTimer>("TimerCountDown")->interval(), 1000);
}

// Starts through the main window's handler and stops through the menu action, so both routes are
// seen to reach the panel.
void TestCountDownPanel::stopWhileRunning()
{
    find<TCatEdit97>("edTimeCountDown")->setText(QStringLiteral("10"));
    w->mnCountDownStartClick();
    QVERIFY(countDownPanel()->countDown().CountDownRunning());
    QVERIFY(tray.animated);
    find<QAction>("mnCountDownStop")->trigger();
    QVERIFY(!countDownPanel()->countDown().CountDownRunning());
    QVERIFY(!find<QTimer>("TimerCountDown")->isActive());
    QVERIFY(!tray.animated);
    QCOMPARE(panel(1), QStringLiteral("Stopped"));
}

// Starting from the menu while another service is selected has to bring the count-down into view.
// The preset 10 minutes are what runs.
void TestCountDownPanel::trayStartSelectsService()
{
    w->SelectService(1);
    find<QAction>("mnCountDownStart")->trigger();
    QVERIFY(countDownPanel()->countDown().CountDownRunning());
    QVERIFY(find<QAction>("mnServiceCountDown")->isChecked());
    QVERIFY(countDownPanel()->isVisibleTo(w.get()));
}

// Opens the picker three times on the same window: to add a comment, to enter one that differs
// only in case, and to delete one and take another. The list, the label and the status line are
// compared after the dialog has closed.
void TestCountDownPanel::commentPicker()
{
    countDownPanel()->countDown().slCountDownComment.setItems(
        { QStringLiteral("Tea"), QStringLiteral("coffee") });

    // A new comment joins the list; one equal but for letter case does not.
    pick(
        [](TformInputStrings& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Enter Comment"));
            QVERIFY(d.pCanEdit->isVisible());
            // Ok takes the control that has the focus, so the input line needs it for the typed
            // text to count.
            d.edUser->setFocus();
            d.edUser->setText(QStringLiteral("Lunch"));
            QTest::mouseClick(d.btOk, Qt::LeftButton);
        },
        [this] { countDownPanel()->btInputCommentClick(); });
    QVERIFY(m_scriptRan && !m_leftOpen);
    QCOMPARE(find<QLabel>("edCountDownComment")->text(), QStringLiteral("Lunch"));
    QCOMPARE(panel(0), QStringLiteral("Lunch"));
    // The order is alphabetical without regard to case: coffee comes before Lunch, although
    // capitals sort first by character code.
    QCOMPARE(countDownPanel()->countDown().slCountDownComment.items(),
        (QStringList { QStringLiteral("coffee"), QStringLiteral("Lunch"), QStringLiteral("Tea") }));

    pick(
        [](TformInputStrings& d) {
            // No setFocus() here: the dialog remembers that the input line had the focus when it
            // last closed.
            d.edUser->setText(QStringLiteral("TEA"));
            QTest::mouseClick(d.btOk, Qt::LeftButton);
        },
        [this] { countDownPanel()->btInputCommentClick(); });
    // The label keeps the spelling as entered, while the list keeps its "Tea" and stays at three
    // entries.
    QCOMPARE(find<QLabel>("edCountDownComment")->text(), QStringLiteral("TEA"));
    QCOMPARE(countDownPanel()->countDown().slCountDownComment.count(), 3);

    // A deletion is kept when a comment is taken.
    pick(
        [](TformInputStrings& d) {
            // Armed before Delete is clicked, because the question is modal and the click does not
            // return until it is answered.
            QTimer::singleShot(0, &d, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Yes)->click();
            });
            d.lbUsers->setCurrentRow(0); // coffee
            QTest::mouseClick(d.btDelete, Qt::LeftButton);
            // The list gets the focus so that Ok takes its selection. With coffee gone, the first
            // entry, Lunch, is the selected one.
            d.lbUsers->setFocus();
            QTest::mouseClick(d.btOk, Qt::LeftButton);
        },
        [this] { countDownPanel()->btInputCommentClick(); });
    QVERIFY(!m_leftOpen);
    QCOMPARE(find<QLabel>("edCountDownComment")->text(), QStringLiteral("Lunch"));
    QCOMPARE(countDownPanel()->countDown().slCountDownComment.items(),
        (QStringList { QStringLiteral("Lunch"), QStringLiteral("Tea") }));
}

// Cancelling the picker is the way to have no comment: the label and the status line are emptied,
// and a deletion made in the dialog is dropped with it.
void TestCountDownPanel::commentCancelRemovesComment()
{
    countDownPanel()->countDown().slCountDownComment.setItems(
        { QStringLiteral("Tea"), QStringLiteral("coffee") });
    find<QLabel>("edCountDownComment")->setText(QStringLiteral("Tea"));
    // Nothing is running; Stop is called because it writes the comment from the label into the
    // status line.
    countDownPanel()->btCountDownStopClick();
    QCOMPARE(panel(0), QStringLiteral("Tea"));

    pick(
        [](TformInputStrings& d) {
            QTimer::singleShot(0, &d, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Yes)->click();
            });
            QTest::mouseClick(d.btDelete, Qt::LeftButton);
            // The entry is gone from the dialog's own list, while the panel's list still has both,
            // as checked after closing.
            QCOMPARE(d.lbUsers->count(), 1);
            QTest::mouseClick(d.btStop, Qt::LeftButton);
        },
        [this] { countDownPanel()->btInputCommentClick(); });
    QVERIFY(m_scriptRan && !m_leftOpen);
    QCOMPARE(find<QLabel>("edCountDownComment")->text(), QString());
    QCOMPARE(panel(0), QString());
    // Without a comment the picker's deletions are not kept.
    QCOMPARE(countDownPanel()->countDown().slCountDownComment.count(), 2);

    // A run without a comment says so.
    find<TCatEdit97>("edTimeCountDown")->setText(QStringLiteral("1"));
    countDownPanel()->btCountDownStartClick();
    QCOMPARE(panel(0), QStringLiteral("Time left:"));
}

// The same dialog without its editing part, opened for the user name. Ok takes or adds a name,
// cancelling empties the field, and while working time is counted it stays closed.
void TestCountDownPanel::userPicker()
{
    work()->counter().slUsers.setItems({ QStringLiteral("bob"), QStringLiteral("anna") });

    // The list has the focus at the first opening: Ok takes its first entry.
    pick(
        [](TformInputStrings& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Choose User"));
            QVERIFY(!d.pCanEdit->isVisible());
            QCOMPARE(d.edUser->text(), QString());
            QTest::mouseClick(d.btOk, Qt::LeftButton);
        },
        [this] { work()->imSelectUserClick(); });
    QVERIFY(m_scriptRan && !m_leftOpen);
    // The names were given as bob, anna; anna is first because the list is kept sorted.
    QCOMPARE(find<TCatEdit97>("edUser")->text(), QStringLiteral("anna"));

    pick(
        [](TformInputStrings& d) {
            d.edUser->setFocus();
            QTest::keyClicks(d.edUser, "carl");
            QTest::mouseClick(d.btOk, Qt::LeftButton);
        },
        [this] { work()->imSelectUserClick(); });
    QCOMPARE(find<TCatEdit97>("edUser")->text(), QStringLiteral("carl"));
    QCOMPARE(work()->counter().slUsers.items(),
        (QStringList { QStringLiteral("anna"), QStringLiteral("bob"), QStringLiteral("carl") }));
    QVERIFY(find<QPushButton>("btStart")->isEnabled());

    pick([](TformInputStrings& d) { QTest::mouseClick(d.btStop, Qt::LeftButton); },
        [this] { work()->imSelectUserClick(); });
    QCOMPARE(find<TCatEdit97>("edUser")->text(), QString());
    QCOMPARE(work()->counter().slUsers.count(), 3);
    // Cancelling left the user field empty, and without a user work cannot be started.
    QVERIFY(!find<QPushButton>("btStart")->isEnabled());

    // While counting the picker does not open.
    find<TCatEdit97>("edUser")->setText(QStringLiteral("anna"));
    w->options().setValue(Option::cbAutoHide, false);
    work()->btStartClick();
    QVERIFY(find<QPushButton>("btStop")->isEnabled());
    // The title serves as a marker: opening the picker would set it to "Choose User", so a title
    // still empty shows that it was not opened.
    picker->setWindowTitle(QString());
    work()->imSelectUserClick();
    QCOMPARE(picker->windowTitle(), QString());
    QCOMPARE(find<TCatEdit97>("edUser")->text(), QStringLiteral("anna"));
}

void TestCountDownPanel::userPickerKeys_data()
{
    // opens: whether the key in the user field opens the picker; Enter there then takes the
    // list's first entry.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("opens");
    QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier) << true;
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier) << true;
    QTest::newRow("Down alone") << int(Qt::Key_Down) << int(Qt::NoModifier) << false;
    QTest::newRow("Ctrl+F4") << int(Qt::Key_F4) << int(Qt::ControlModifier) << false;
}

// "zed" is not in the list, so the user field tells the outcomes apart: still "zed" if nothing
// opened, "anna" if the script took the first entry.
void TestCountDownPanel::userPickerKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, opens);
    work()->counter().slUsers.setItems({ QStringLiteral("bob"), QStringLiteral("anna") });
    find<TCatEdit97>("edUser")->setText(QStringLiteral("zed"));
    pick(
        [](TformInputStrings& d) {
            d.lbUsers->setFocus();
            QTest::keyClick(d.lbUsers, Qt::Key_Return);
        },
        [&] {
            find<TCatEdit97>("edUser")->setFocus();
            QTest::keyClick(find<TCatEdit97>("edUser"), Qt::Key(key),
                Qt::KeyboardModifiers(Qt::KeyboardModifier(modifiers)));
        });
    if (!opens) {
        // Nothing opened: let the timer that would answer the picker run (a later timer fires
        // after it), so that it finds no dialog here rather than in the next test.
        bool later = false;
        // Zero timers fire only once the event loop runs, which QTRY_VERIFY lets happen while it
        // waits.
        QTimer::singleShot(0, this, [&later] { later = true; });
        QTRY_VERIFY(later);
        QVERIFY(!m_scriptRan);
        QVERIFY(!m_leftOpen);
        QVERIFY(!picker->isVisible());
        QCOMPARE(find<TCatEdit97>("edUser")->text(), QStringLiteral("zed"));
        return;
    }
    QVERIFY(m_scriptRan);
    QVERIFY(!m_leftOpen);
    QCOMPARE(find<TCatEdit97>("edUser")->text(), QStringLiteral("anna"));
}

// QTEST_MAIN supplies the QApplication that widgets need. The .moc file is included because a
// class with Q_OBJECT is declared in this source file, not in a header.
QTEST_MAIN(TestCountDownPanel)
#include "tst_countdown.moc"
